/*
 * Steps one run of the game in fixed frames for the fault tests, playing it by script or at
 * random. Waiting goes through Frame, which is also where a time limit cuts play short and where a
 * test's own hook runs. One seed feeds both the session and the random walks, so the same draws
 * come up again in a repeated run.
 */
#include "faults/life.h"

#include <gtest/gtest.h>

#include "characters/upgrades/user_unit.h"
#include "engine/content/content_folders.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "foundation/game_config.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "interface/store/purchasing_controller.h"
#include "playtest/entry_player.h"
#include "playtest/monkey.h"
#include "playtest/prompts.h"
#include "services/local/sheet.h"

namespace faults {
namespace {

app::Options OptionsFor(const std::filesystem::path& dataFolder, uint64_t seed, std::optional<Json> remoteKeys,
                        const std::filesystem::path& contentFolder) {
    app::Options options{.contentFolder = contentFolder.empty() ? ShippedContentFolder() : contentFolder};
    options.dataFolder = dataFolder;
    options.seed = seed;
    options.boot.remoteConfig = std::move(remoteKeys);
    return options;
}

}  // namespace

Life::Life(const std::filesystem::path& dataFolder, std::optional<int> firstIndex, uint64_t seed,
           std::optional<Json> remoteKeys, const std::filesystem::path& contentFolder)
    : Session(OptionsFor(dataFolder, seed, std::move(remoteKeys), contentFolder), firstIndex, {}), random(seed) {}

Life::~Life() {
    // In a trial's child process the life ends inside the function being run, so this failure is
    // recorded before the exit code is taken.
    EXPECT_EQ(Exceptions(), 0);
}

void Life::Frame(float realSeconds) {
    // The check comes before the step, so no frame runs once the deadline is reached. The throw
    // unwinds whatever is playing, back to PlayFor, which sets the deadline.
    if (deadline && Time::RealNow() >= *deadline) throw TimeIsUp();
    Session::Frame(realSeconds);
    if (afterFrame) afterFrame();
}

bool Life::Finish() {
    const int index = Game::PlayerData().CurrentLevelIndex();
    playtest::PlayEntry(*this, {.frameSeconds = kFrameSeconds, .quiet = true});
    return Game::PlayerData().CurrentLevelIndex() != index;
}

void Life::PlayFor(float realSeconds) {
    deadline = Time::RealNow() + realSeconds;
    try {
        Finish();
    } catch (const TimeIsUp&) {
        // The throw can come in the middle of a gesture, so touches are cancelled before anything
        // else steps the game.
        Input::CancelTouches();
    }
    deadline.reset();
}

void Life::Wait(float realSeconds) {
    // Rounds up to whole frames: 0.12 seconds takes three, entered with 0.12, 0.07 and 0.02 left.
    for (float left = realSeconds; left > 0; left -= kFrameSeconds) Frame(kFrameSeconds);
}

void Life::WaitForLoad() {
    constexpr float kPatience = 60;
    const float end = Time::RealNow() + kPatience;
    playtest::Hands hands;
    // The first pass waits for the screen to appear, the second for it to go, both within the one
    // time limit. Without the first, a call made before the screen is up would return at once.
    for (const bool isShown : {true, false}) {
        while (Game::LoadingController().IsShowed() != isShown) {
            ASSERT_LT(Time::RealNow(), end) << "no level was loaded";
            if (services::Sheet::Current()) playtest::AnswerPrompts(hands);
            Frame(kFrameSeconds);
        }
    }
}

void Life::Roam(int places) {
    constexpr float kStay = 1.5f;
    playtest::Monkey monkey(*this, kFrameSeconds, random.Range(0, INT_MAX));
    for (; places > 0; --places) {
        std::vector<Ref<Collider>> triggers = FindComponents<Collider>();
        std::erase_if(triggers, [](const Ref<Collider>& collider) { return !collider->IsTrigger(); });
        // Without a player or a trigger nobody is moved, but the place still gets its wait and its
        // two moves.
        if (const auto player = FindComponent<UserUnit>(); player && !triggers.empty()) {
            const Collider& trigger = *triggers[random.Range(0, static_cast<int>(triggers.size()))];
            player->Object().SetPosition(trigger.Object().Position());
        }
        Wait(kStay);
        monkey.DoSomething();
        monkey.DoSomething();
    }
}

void Life::Buy(std::string_view productId) {
    Game::PurchasingController().Purchase(Game::GameConfig().PurchasingConfig->FindProductConfig(productId));
    // No frame runs in between, so the purchase must have put up its sheet by the time it returns.
    services::Sheet::Current()->Accept();
}

}  // namespace faults
