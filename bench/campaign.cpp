/*
 * Plays the campaign under a stopwatch and prints the worst level for each figure. `TimedCampaign`
 * overrides the playtest's `Frame` and books each frame's cost on the last entry of `levels`,
 * which `Play` adds before it starts that entry. The drawing benchmark joins two such runs, one
 * that draws samples and one that only prepares frames, and keeps the shorter time of each frame.
 * The reload benchmark plays nothing through: it compares the allocated heap after two rounds of
 * level loads.
 */
#include <malloc.h>
#include <sys/resource.h>

#include <numeric>

#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "bench/session.h"
#include "engine/content/content_folders.h"
#include "engine/render/render_system.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "platform/display.h"
#include "playtest/entry_player.h"

namespace bench {

using namespace game;

namespace {

constexpr double kMegabyte = 1 << 20;

/// What one entry of the level list cost. Times are milliseconds.
struct LevelCosts {
    /// Of the frames that were drawn at one quality.
    struct Drawing {
        std::vector<double> wall;
        std::vector<double> allThreads;
    };

    // Needs at least one frame, as `LongestFrame` does; `Play` drops the levels that have none.
    double MeanFrame() const { return std::reduce(frames.begin(), frames.end()) / double(frames.size()); }
    double LongestFrame() const { return std::ranges::max(frames); }
    // A frame stands for 16.67 ms of play, so a mean of 0.25 ms gives about 67 times real time.
    double TimesRealTime() const { return Session::kFrameSeconds * 1000 / MeanFrame(); }

    std::string name;
    double loading = 0;
    std::vector<double> frames;
    Drawing atLowest;
    Drawing atBest;
    int drawCalls = 0;
};

/// How far each frame is taken.
enum class Depth { Simulated, Prepared, SometimesDrawn };

// The endgame biome is counted on top of the listed ones. `Play` takes the sum as the index just
// past the last entry.
int CampaignLength() {
    size_t count = Game::LevelsController().EndgameBiom().Levels.size();
    for (const BiomInfo& biome : Game::LevelsController().GameBioms()) count += biome.Levels.size();
    return static_cast<int>(count);
}

bool IsLoading() {
    return Game::LoadingController().IsShowed() || !Game::LevelsController().Current();
}

/// A sample of the frames: closer at first, for the world map is left within seconds.
bool IsDrawn(size_t frame) {
    // Frames count from 1 here, so 1, 31, 61 and so on to 571 are drawn, then 601, 1201 and every
    // 600th after. As frame 1 is always among them, a level with any frames also has drawing times
    // to take a median of.
    constexpr size_t kPeriod = 600;
    return frame % (frame < kPeriod ? kPeriod / 20 : kPeriod) == 1;
}

/// The playtest's run through the campaign, with a stopwatch on every frame.
class TimedCampaign : public playtest::Session {
public:
    // The seed is fixed so that two runs play out alike, which `KeepShorterFrames` relies on to
    // pair their frames.
    TimedCampaign(const std::filesystem::path& dataFolder, Depth depth)
        : Session({.dataFolder = dataFolder, .contentFolder = ShippedContentFolder(), .seed = 1}, 0, {}), depth(depth) {
        if (depth == Depth::SometimesDrawn) display.emplace(platform::WindowOptions{.offscreen = true});
    }

    std::vector<LevelCosts> Play() {
        while (Game::PlayerData().CurrentLevelIndex() < CampaignLength()) {
            const int index = Game::PlayerData().CurrentLevelIndex();
            levels.push_back({Game::LevelsController().GetLevelInfo(index)->Name()});
            // `Session` alone would mean the playtest's base class here, so the frame length is
            // named through `bench`.
            playtest::PlayEntry(*this, {.frameSeconds = bench::Session::kFrameSeconds, .quiet = true});
            // An index that has not moved on means the entry was not completed. Trying it again
            // could loop forever, so the run ends with what it has.
            if (Game::PlayerData().CurrentLevelIndex() > index) continue;
            fmt::print(stderr, "The figures cover the campaign only as far as {}\n", levels.back().name);
            break;
        }
        // An entry that never got past loading has no frames, and the means and maxima taken later
        // cannot do without one.
        std::erase_if(levels, [](const LevelCosts& level) { return level.frames.empty(); });
        return levels;
    }

private:
    void Frame(float realSeconds) override {
        // Asked both before and after the frame, so that a frame in which loading starts or ends
        // counts as loading and does not pass for a long frame of play.
        const bool wasLoading = IsLoading();
        const double work = CpuMilliseconds([&] {
            Session::Frame(realSeconds);
            if (depth != Depth::Simulated) Rendering().BuildFrame();
        });
        LevelCosts& level = levels.back();
        if (wasLoading || IsLoading()) {
            level.loading += work;
            return;
        }
        level.frames.push_back(work);
        if (!display || !IsDrawn(level.frames.size())) return;
        // The best quality is drawn last, so the draw calls read below belong to it.
        Draw(0, level.atLowest);
        Draw(kQualityLevels.size() - 1, level.atBest);
        level.drawCalls = std::max(level.drawCalls, display->DrawCalls());
    }

    void Draw(int quality, LevelCosts::Drawing& times) {
        Rendering().SetQualityLevel(quality);
        // Untimed: the first sight of a picture or a shader is not what a frame costs.
        display->Draw();
        // One draw is timed by two clocks at once: the inner one notes the wall time while the
        // outer one sums the processor time of all threads.
        const auto draw = [&] { times.wall.push_back(WallMilliseconds([&] { display->Draw(); })); };
        times.allThreads.push_back(AllThreadsMilliseconds(draw));
    }

    Depth depth;
    std::optional<platform::Display> display;
    std::vector<LevelCosts> levels;
};

/// Prints the figure of the level that comes off worst in it.
template <class Figure>
void PrintWorst(const std::vector<LevelCosts>& levels, const std::string& title, Figure figure, const std::string& unit,
                Target target) {
    // Under a ceiling the largest value is the worst, over a floor the smallest. Speed has to be
    // at least 50, so the slowest level is the one named.
    const auto [least, most] = std::ranges::minmax_element(levels, {}, figure);
    const LevelCosts& worst = target.isCeiling ? *most : *least;
    PrintFigure(title, std::invoke(figure, worst), unit, target, "in " + worst.name);
}

void PrintLongestFrame(const std::vector<LevelCosts>& levels) {
    constexpr double kBudget = 8;
    size_t frames = 0;
    size_t over = 0;
    for (const LevelCosts& level : levels) {
        frames += level.frames.size();
        over += std::ranges::count_if(level.frames, [](double work) { return work > kBudget; });
    }
    // The frame's number counts from 0 within this one level, while the share over budget is taken
    // over all levels.
    const LevelCosts& worst = *std::ranges::max_element(levels, {}, &LevelCosts::LongestFrame);
    PrintFigure("The longest frame's CPU work in play", worst.LongestFrame(), " ms", Target::AtMost(kBudget),
                fmt::format("frame {} of {}; {} of {} frames are over",
                            std::ranges::max_element(worst.frames) - worst.frames.begin(), worst.name, over, frames));
}

void PrintWorstRate(const std::vector<LevelCosts>& levels, std::string_view quality,
                    LevelCosts::Drawing LevelCosts::*drawing, double target) {
    // Mean work plus the median draw, as if they ran one after the other: 4 ms and 6 ms make 10
    // ms, or 100 frames a second.
    const auto rate = [&](const LevelCosts& level) {
        return 1000 / (level.MeanFrame() + Median((level.*drawing).wall));
    };
    const LevelCosts& worst = *std::ranges::min_element(levels, {}, rate);
    PrintFigure(fmt::format("Frames a second at 540x960, {} quality", quality), rate(worst), "",
                Target::AtLeast(target),
                fmt::format("in {}; drawing takes {:.0f} ms over all threads", worst.name,
                            Median((worst.*drawing).allThreads)));
}

/// The game repeats itself exactly, but the machine's interruptions do not: a frame costs the less of its two times.
void KeepShorterFrames(std::vector<LevelCosts>& levels, const std::vector<LevelCosts>& again) {
    for (size_t i = 0; i < std::min(levels.size(), again.size()); ++i) {
        std::vector<double>& frames = levels[i].frames;
        // Frames are paired by position, so differing counts cannot be matched. This level and
        // those after it keep the first run's times; the ones before are already merged.
        if (frames.size() != again[i].frames.size())
            return fmt::print(stderr, "{} played out differently\n", levels[i].name);
        // Only `frames` is merged, 5.0 ms and 3.2 ms becoming 3.2 ms; loading and drawing times
        // stay those of the first run.
        std::ranges::transform(frames, again[i].frames, frames.begin(), std::ranges::min);
    }
}

/// Not the resident size, where what earlier benchmarks freed would hide a leak.
double AllocatedMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from `uordblks`, so `hblkhd` is
    // added.
    return double(heap.uordblks + heap.hblkhd) / kMegabyte;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this peak in units of 1024 bytes. It covers the process's whole life, so
    // anything run earlier counts too.
    return double(usage.ru_maxrss) * 1024 / kMegabyte;
}

}  // namespace

void MeasurePlay() {
    // The temporary folder lives until the end of this statement and is destroyed after the
    // campaign that writes to it.
    const std::vector<LevelCosts> levels = TimedCampaign(TemporaryFolder().path, Depth::Simulated).Play();
    PrintWorst(levels, "Speed without drawing, over real time", &LevelCosts::TimesRealTime, "x", Target::AtLeast(50));
    PrintWorst(levels, "CPU work of a level load", &LevelCosts::loading, " ms", Target::AtMost(500));
    PrintFigure("Peak memory without drawing", PeakMegabytes(), " MB", Target::AtMost(150),
                fmt::format("over {} levels", levels.size()));
}

void MeasureReloads() {
    constexpr int kLoads = 50;
    constexpr int kFramesEach = 60;
    Session session;
    const auto loadInTurn = [&](int count) {
        // Counts down to entry 0 and wraps round: with 40 entries, 50 loads run from 9 to 0 and
        // then from 39 to 0.
        for (int left = count - 1; left >= 0; --left) {
            session.LoadLevel(left % CampaignLength());
            for (int frame = 0; frame < kFramesEach; ++frame) session.Step();
        }
        return AllocatedMegabytes();
    };
    // Assets stay loaded for the run, so every level is seen once beforehand. Both rounds end on the same one.
    const double before = loadInTurn(CampaignLength());
    const double after = loadInTurn(kLoads);
    PrintFigure("Growth of the heap over 50 level loads", after - before, " MB", Target::AtMost(1),
                fmt::format("from {:.1f} MB to {:.1f} MB", before, after));
}

void MeasureDrawing() {
    std::vector<LevelCosts> levels = TimedCampaign(TemporaryFolder().path, Depth::SometimesDrawn).Play();
    // Both runs build every frame, so their work is comparable, and drawing is never part of it.
    KeepShorterFrames(levels, TimedCampaign(TemporaryFolder().path, Depth::Prepared).Play());
    PrintLongestFrame(levels);
    PrintWorst(levels, "Draw calls at the best quality", &LevelCosts::drawCalls, "", Target::AtMost(100));
    PrintWorstRate(levels, "lowest", &LevelCosts::atLowest, 60);
    PrintWorstRate(levels, "best", &LevelCosts::atBest, 30);
}

}  // namespace bench
