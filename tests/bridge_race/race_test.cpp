/*
 * Helpers that bring a race into a known state and drive its racers. Staging builds on a started
 * race and switches off whatever would act by itself, so that tests decide every move.
 */
#include "race_test.h"

#include "bridge_race/bots/bridge_game_bot_ai_controller.h"
#include "bridge_race/bridges/gate_controller.h"
#include "engine/core/screen.h"

namespace game {

void RaceTest::StartRace(std::string_view level) {
    PlayLevel(level);
    StepSeconds(0.5f);
    Tap(Screen::Size() * 0.5f);
    ASSERT_EQ(State(), GameState::InGame);
}

void RaceTest::StartStagedRace() {
    StartRace("Race2");
    for (const auto& bot : FindComponents<BridgeGameBotAIController>()) bot->SetEnabled(false);
    for (const auto& gate : FindComponents<GateController>()) Destroy(gate->Object());
    for (const auto& unit : FindComponents<GroundItemPickUpUnit>()) {
        unit->SetEnabled(false);
        // Empties the backpacks, so a load equals the bricks that Stage adds.
        unit->GetComponent<BackPackController>()->DestroyAll();
        unit->GetComponent<PlayerMovement>()->SetApplyUserControls(false);
    }
}

void RaceTest::Stage(std::string_view racer, Vec3 position, int bricks) {
    Racer(racer).AddDebugThing(ColorOf(racer), bricks);
    Get<PlayerMovement>(racer).TeleportTo(position);
    // A few frames let physics notice the new position.
    Step(4);
}

void RaceTest::Walk(std::string_view racer, Vec3 direction, float seconds) {
    for (float time = 0; time < seconds; time += frameSeconds) {
        // The input is given again before each frame, and frameSeconds sets how many frames the
        // walk takes.
        Get<PlayerMovement>(racer).SetInputDirection(direction);
        Step();
    }
}

}  // namespace game
