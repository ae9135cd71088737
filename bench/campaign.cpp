#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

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
/// Frames between two that are really drawn.
constexpr int kDrawingPeriod = 300;

/// What one entry of the level list cost. Times are milliseconds.
struct LevelCosts {
    double TimesRealTime() const { return frames * Session::kFrameSeconds * 1000 / playing; }
    double Rate(double drawing) const { return 1000 / (playing / frames + drawing / drawnFrames); }
    double LowestQualityRate() const { return Rate(drawingAtLowest); }
    double BestQualityRate() const { return Rate(drawingAtBest); }

    std::string name;
    double loading = 0;
    double playing = 0;
    double longestFrame = 0;
    int frames = 0;
    double drawingAtLowest = 0;
    double drawingAtBest = 0;
    int drawnFrames = 0;
    int drawCalls = 0;
};

int CampaignLength() {
    size_t count = Game::LevelsController().EndgameBiom().Levels.size();
    for (const BiomInfo& biome : Game::LevelsController().GameBioms()) count += biome.Levels.size();
    return static_cast<int>(count);
}

/// The playtest's run through the campaign, with a stopwatch on every frame.
class TimedCampaign : public playtest::Session {
public:
    TimedCampaign(const std::filesystem::path& dataFolder, bool draws)
        : Session({.dataFolder = dataFolder, .contentFolder = ShippedContentFolder(), .seed = 1}, 0, {}) {
        if (draws) display.emplace(platform::WindowOptions{.offscreen = true});
    }

    std::vector<LevelCosts> Play() {
        while (Game::PlayerData().CurrentLevelIndex() < CampaignLength()) {
            const int index = Game::PlayerData().CurrentLevelIndex();
            levels.push_back({Game::LevelsController().GetLevelInfo(index)->Name()});
            playtest::PlayEntry(*this, {.frameSeconds = bench::Session::kFrameSeconds, .quiet = true});
            if (Game::PlayerData().CurrentLevelIndex() > index) continue;
            fmt::print(stderr, "The figures cover the campaign only as far as {}\n", levels.back().name);
            break;
        }
        return levels;
    }

    std::string DriverName() const { return display->DriverName(); }

private:
    void Frame(float realSeconds) override {
        const double work = CpuMilliseconds([&] {
            Session::Frame(realSeconds);
            if (display) Rendering().BuildFrame();
        });
        LevelCosts& level = levels.back();
        if (Game::LoadingController().IsShowed() || !Game::LevelsController().Current()) {
            level.loading += work;
            return;
        }
        level.playing += work;
        level.longestFrame = std::max(level.longestFrame, work);
        if (level.frames++ % kDrawingPeriod == 0 && display) Draw(level);
    }

    void Draw(LevelCosts& level) {
        const auto drawAt = [&](int quality) {
            Rendering().SetQualityLevel(quality);
            // Untimed: the first sight of a picture or a shader is not what a frame costs.
            display->Draw();
            return WallMilliseconds([&] { display->Draw(); });
        };
        level.drawingAtLowest += drawAt(0);
        level.drawingAtBest += drawAt(kQualityLevels.size() - 1);
        level.drawCalls = std::max(level.drawCalls, display->DrawCalls());
        ++level.drawnFrames;
    }

    std::optional<platform::Display> display;
    std::vector<LevelCosts> levels;
};

/// Prints the figure of the level that comes off worst in it.
template <class Figure>
void PrintWorst(const std::vector<LevelCosts>& levels, const std::string& title, Figure figure, const std::string& unit,
                Target target, const std::string& detail = {}) {
    const auto [least, most] = std::ranges::minmax(levels, {}, figure);
    const LevelCosts& worst = target.isCeiling ? most : least;
    PrintFigure(title, std::invoke(figure, worst), unit, target, "in " + worst.name + detail);
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * double(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024 / kMegabyte;
}

}  // namespace

void MeasurePlay() {
    const TemporaryFolder data;
    const std::vector<LevelCosts> levels = TimedCampaign(data.path, false).Play();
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
        for (int load = 0; load < count; ++load) {
            session.LoadLevel(load % CampaignLength());
            for (int frame = 0; frame < kFramesEach; ++frame) session.Step();
        }
        return ResidentMegabytes();
    };
    // Assets stay loaded for the run, so every level is seen once beforehand.
    const double before = loadInTurn(CampaignLength());
    const double after = loadInTurn(kLoads);
    PrintFigure("Growth of memory over 50 level loads", after - before, " MB", Target::AtMost(1),
                fmt::format("from {:.1f} MB to {:.1f} MB", before, after));
}

void MeasureDrawing() {
    const TemporaryFolder data;
    TimedCampaign campaign(data.path, true);
    const std::vector<LevelCosts> levels = campaign.Play();
    const std::string driver = ", at 540x960 on " + campaign.DriverName();
    PrintWorst(levels, "The longest frame's CPU work in play", &LevelCosts::longestFrame, " ms", Target::AtMost(8));
    PrintWorst(levels, "Draw calls at the best quality", &LevelCosts::drawCalls, "", Target::AtMost(100));
    PrintWorst(levels, "Frames a second at the lowest quality", &LevelCosts::LowestQualityRate, "", Target::AtLeast(60),
               driver);
    PrintWorst(levels, "Frames a second at the best quality", &LevelCosts::BestQualityRate, "", Target::AtLeast(30),
               driver);
}

}  // namespace bench
