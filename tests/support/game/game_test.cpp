/*
 * Boots the game on local services and offers tests several ways in. `StartGame` goes through the
 * real launch and loading screen, whereas `PlayLevel` and `PlayScene` start the services if needed
 * and load a scene directly. Remote keys live in the fixture and are handed over at each boot,
 * while conditions belong to one runtime and start afresh. Buttons are pressed by tapping where a
 * finger can reach them, not by calling their operations.
 */
#include "support/game/game_test.h"

#include <sstream>

#include "app/boot/boot.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "interface/sdk/orvane.h"
#include "services/local/local_sdk.h"
#include "services/local/sheet.h"

namespace game {

void GameTest::OnBoot() {
    servicesStarted = false;
    app::Boot({.remoteConfig = remoteKeys, .devTools = devTools});
    Conditions().ratingAvailable = false;
}

void GameTest::SetRemote(std::string key, std::string value) {
    remoteKeys.Set(std::move(key), Json(std::move(value)));
    SendRemoteKeys();
}

void GameTest::SetRemote(std::string key, int value) {
    remoteKeys.Set(std::move(key), Json(value));
    SendRemoteKeys();
}

void GameTest::UseShippedRemoteConfig() {
    remoteKeys = Assets::Document("remote_config.json");
    SendRemoteKeys();
}

void GameTest::SendRemoteKeys() {
    // Before the first boot the keys are only stored, and `OnBoot` passes them on.
    if (RuntimeLocals::Exists()) PerRuntime<services::LocalSdk>().SetRemoteConfig(remoteKeys);
}

services::Conditions& GameTest::Conditions() {
    return PerRuntime<services::LocalSdk>().conditions;
}

void GameTest::StartGame() {
    // Launching counts as starting the services, so a later `PlayLevel` does not skip the boot
    // scene a second time.
    servicesStarted = true;
    app::Launch();
    WaitForLoad();
}

void GameTest::StartServices() {
    // The flag is set and its old value tested in one step, which makes every further call in the
    // same boot return here.
    if (std::exchange(servicesStarted, true)) return;
    ASSERT_TRUE(StepUntil(Orvane::isInitialized));
    app::SkipBootScene();
}

void GameTest::PlayLevel(std::string_view levelName) {
    constexpr int kMostLevels = 100;
    StartServices();
    LevelsController& levels = Game::LevelsController();
    // Walks the level indices until the name fits. Reaching 100 means that none did, and the
    // assertion below reports it.
    int index = 0;
    while (index < kMostLevels && levels.GetLevelInfo(index)->Name() != levelName) ++index;
    ASSERT_LT(index, kMostLevels) << "no level is named " << levelName;

    Game::PlayerData().SetCurrentLevelIndex(index);
    levels.SetCurrent(levels.GetDesiredLevelInfo());
    LoadScene(levels.Current()->SceneName);
}

void GameTest::PlayScene(std::string_view objects) {
    StartServices();
    LevelsController& levels = Game::LevelsController();
    if (!levels.Current()) levels.SetCurrent(levels.GetDesiredLevelInfo());

    // Content is read once in a run, so each call needs a fresh scene name: Test1, then Test2.
    const std::string name = fmt::format("Test{}", ++scenesWritten);
    // Doubled braces come out of `fmt` as single ones, leaving `{}` as the only slot.
    WriteContent(fmt::format("scenes/{}.json", name), fmt::format(R"({{"objects": [{}]}})", objects));
    LoadScene(name);
}

void GameTest::WaitForLoad() {
    // Waiting only for the screen to be gone would succeed at once, before the load had begun.
    ASSERT_TRUE(StepUntil([] { return Game::LoadingController().IsShowed(); })) << "no load began";
    ASSERT_TRUE(StepUntil([] { return !Game::LoadingController().IsShowed(); })) << "the load did not end";
}

Ref<Button> GameTest::FindButton(std::string_view name) {
    for (const Ref<Button>& button : FindComponents<Button>()) {
        const bool matches = button->OperationName() == name || button->Object().Name() == name;
        // A match that cannot be pressed is passed over, so a reachable button of the same name
        // further on is still found.
        if (matches && button->PressablePoint()) return button;
    }
    return nullptr;
}

void GameTest::Press(std::string_view name) {
    // A button that is still flying in would slip from under the finger.
    std::optional<Vec2> point;
    const auto standsStill = [&] {
        constexpr float kPixels = 1;
        const Ref<Button> button = FindButton(name);
        // Stores this frame's point and gets the previous one back. The first check has nothing to
        // compare with, so at least one frame passes, and a button that vanishes resets the
        // comparison.
        const std::optional<Vec2> before = std::exchange(point, button ? button->PressablePoint() : std::nullopt);
        return point && before && Distance(*point, *before) < kPixels;
    };
    ASSERT_TRUE(StepUntil(standsStill)) << "no button " << name << " can be pressed";
    // `standsStill` left the button's latest point here.
    Tap(*point);
}

bool GameTest::IsSheetOpen() {
    return static_cast<bool>(services::Sheet::Current());
}

void GameTest::WatchAd() {
    // The sheet opens before its button can be pressed; `Press` then waits for the countdown.
    ASSERT_TRUE(StepUntil(IsSheetOpen)) << "no ad came";
    Press("Accept");
}

void GameTest::SkipAd() {
    ASSERT_TRUE(StepUntil(IsSheetOpen)) << "no ad came";
    Press("Dismiss");
}

void GameTest::ConfirmPurchase() {
    Press("Accept");
    Step();
}

void GameTest::CancelPurchase() {
    Press("Dismiss");
    Step();
}

std::vector<Json> GameTest::AnalyticsEvents(std::string_view event) {
    std::vector<Json> events;
    // A file that does not exist yet reads as empty and gives no events.
    std::istringstream lines(DataFolder::Read(services::LocalAnalytics::kFileName).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        Json parsed = Json::Parse(line, "analytics");
        if (parsed.At("event").Text() == event) events.push_back(std::move(parsed));
    }
    return events;
}

}  // namespace game
