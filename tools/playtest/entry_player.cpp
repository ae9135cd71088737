/*
 * Plays one entry of the level list and reports on it. Attempt keeps the loop: each frame it makes
 * a driver if a scene is waiting for one, answers prompts, lets the driver play when there were
 * none, and then advances the session. A loaded scene discards the old driver at once, but its own
 * is made only when the loading screen has gone. PlayEntry then turns the outcome into messages on
 * stderr and a line of JSON on stdout.
 */
#include "playtest/entry_player.h"

#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "foundation/game.h"
#include "foundation/levels/level_info.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "playtest/drivers/building_driver.h"
#include "playtest/drivers/map_driver.h"
#include "playtest/drivers/race_driver.h"
#include "playtest/prompts.h"

namespace playtest {
namespace {

// Real seconds.
constexpr float kPatience = 240;
constexpr float kLongestEntry = 3600;
constexpr float kLookPeriod = 5;

std::unique_ptr<Driver> MakeDriver(GameType type) {
    switch (type) {
        case GameType::BuildingGame: return std::make_unique<BuildingDriver>();
        case GameType::BridgeGame: return std::make_unique<RaceDriver>();
        case GameType::MapMeta: return std::make_unique<MapDriver>();
    }
    // The exception reaches main, so an entry of another type ends the whole run with a message.
    throw std::logic_error("no driver plays this kind of level");
}

/// One attempt at one entry of the level list.
class Attempt : public Trackable {
public:
    Attempt(Session& session, const PlayOptions& options) : session(session), options(options) {
        hands.SetBeforeTap([&session] { session.ShootDuePanel(); });
        Scenes::OnLoaded().Subscribe(this, [this] {
            driver.reset();
            hasNewScene = Scenes::ActiveName() != LevelsController::kBootScene;
        });
    }

    /// Whether the entry was finished.
    bool Run() {
        while (Game::PlayerData().CurrentLevelIndex() == index) {
            if (Application::IsQuitting()) return false;
            if (hasNewScene && !Game::LoadingController().IsShowed()) TakeOverScene();
            if (!AnswerPrompts(hands) && driver) driver->Play(hands);
            session.Frame(options.frameSeconds);
            // Time without a driver, such as loading, is left out.
            if (driver) gameSeconds += Time::Delta();
            if (Time::RealNow() >= nextLookTime && IsStuck()) return false;
        }
        hands.Rest();
        return true;
    }

    std::string Situation() const { return driver ? driver->Situation() : "waiting for its scene"; }

    // Taken once at the start; Run is done when the player's own index differs from it.
    const int index = Game::PlayerData().CurrentLevelIndex();
    double gameSeconds = 0;

private:
    void TakeOverScene() {
        hasNewScene = false;
        driver = MakeDriver(Game::LevelsController().Current()->GameType);
    }

    bool IsStuck() {
        const float now = Time::RealNow();
        nextLookTime = now + kLookPeriod;
        if (options.verbose) fmt::print(stderr, "{:6.0f} s: {}\n", gameSeconds, Situation());
        // The exchange hands back the text of the last look, to compare with the present one. The
        // map's text is always empty, so it never counts as progress.
        if (driver && std::exchange(progress, driver->Progress()) != driver->Progress()) lastProgressTime = now;
        // If progress was last seen at 100 s, the first look after 340 s finds it stuck. The limit
        // of an hour holds even while progress is made.
        return now - lastProgressTime > kPatience || now - startTime > kLongestEntry;
    }

    Session& session;
    PlayOptions options;
    Hands hands;
    std::unique_ptr<Driver> driver;
    bool hasNewScene = false;
    std::string progress;
    float startTime = Time::RealNow();
    // Needs startTime to be declared before it, as members are initialized in that order.
    float lastProgressTime = startTime;
    float nextLookTime = 0;
};

}  // namespace

bool PlayEntry(Session& session, const PlayOptions& options) {
    // Each entry answers for the errors since the last one ended, which include those of its own loading.
    Attempt attempt(session, options);
    const bool finished = attempt.Run();
    const int errors = session.TakeErrors();
    // Looked up by the attempt's index, because the player's has moved on if the entry was
    // finished.
    const LevelInfo& level = *Game::LevelsController().GetLevelInfo(attempt.index);
    if (Application::IsQuitting()) {
        fmt::print(stderr, "The game stopped in {} after {:.0f} s\n", level.Name(), attempt.gameSeconds);
    } else if (!finished) {
        fmt::print(stderr, "Stuck in {} after {:.0f} s: {}\n", level.Name(), attempt.gameSeconds, attempt.Situation());
    }

    Json line(Json::Kind::Object);
    line.Set("index", Json(attempt.index));
    line.Set("level", Json(level.Name()));
    line.Set("type", Json(std::string(EnumName(level.GameType))));
    line.Set("finished", Json(finished));
    line.Set("gameSeconds", Json(std::round(attempt.gameSeconds * 10) / 10));
    line.Set("errors", Json(errors));
    // Text, because many JSON readers keep numbers as doubles, which are not exact for all 64-bit
    // values.
    line.Set("stateHash", Json(fmt::format("{:016x}", Session::StateHash())));
    if (options.listReads) line.Set("reads", session.TakeReadFiles());
    if (!options.quiet) fmt::print("{}\n", line.Dump());
    std::fflush(stdout);
    return finished && errors == 0;
}

}  // namespace playtest
