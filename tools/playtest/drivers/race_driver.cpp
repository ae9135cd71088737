/*
 * Plays a bridge race by steering from goal to goal. Play runs before every frame: it chooses a
 * goal only when the reaction time is up, but steers along the path to it in between as well. Two
 * remembered choices link the decisions: the island, and the bridge, which is set while the racer
 * heads for one and null while it gathers.
 */
#include "playtest/drivers/race_driver.h"

#include "bridge_race/bots/bridge_bot_build_bridge_ai_state.h"
#include "bridge_race/bridges/bridge_controller.h"
#include "bridge_race/flow/bridge_race_finish_zone.h"
#include "bridge_race/islands/bridge_character_zone_identificator.h"
#include "bridge_race/racer_color.h"
#include "characters/upgrades/user_unit.h"
#include "engine/core/screen.h"

namespace playtest {
namespace {

constexpr float kReactionTime = 0.25f;
constexpr int kStepsPastTheTop = 4;

BackPackController& Player() {
    return *UserUnit::BackPack();
}

}  // namespace

void RaceDriver::Play(Hands& hands) {
    const GameState state = FindComponent<InGameControllerBase>()->GameState();
    if (state == GameState::Finished) return TellResult();
    if (state == GameState::PrepareGame) return hands.Tap(Screen::Size() * 0.5f);

    const Vec3 position = Player().Object().Position();
    if (Time::Now() >= nextDecisionTime) {
        nextDecisionTime = Time::Now() + kReactionTime;
        path.Recalculate(position, ChooseGoal(Player()));
    }
    if (const std::optional<Vec3> way = path.Steer(position)) hands.Steer(*way);
}

std::string RaceDriver::Progress() const {
    int steps = 0;
    for (const auto& each : FindComponents<BridgeController>()) steps += each->TotalThingsCount();
    return fmt::format("{} steps laid", steps);
}

std::string RaceDriver::Situation() const {
    const Vec3 at = Player().Object().Position();
    return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}) with {} bricks; {}", bridge ? "building" : "gathering", at.x,
                       at.y, at.z, Player().Count(), Progress());
}

void RaceDriver::TellResult() {
    // Play comes here on each frame after the finish, so the flag lets only the first call print.
    if (std::exchange(hasToldResult, true)) return;
    fmt::print(stderr, "The race is {}\n", FindComponent<BridgeRaceFinishZone>()->IsPlayerWin() ? "won" : "lost");
}

Vec3 RaceDriver::ChooseGoal(BackPackController& player) {
    Ref<GroundItemZone> current = player.GetComponent<BridgeCharacterZoneIdentificator>()->ActiveZone();
    if (!current) current = FindComponent<GroundItemZone>();
    // The new island is stored before anything below reads it, and a bridge chosen on the old one
    // is dropped.
    if (current != std::exchange(island, current)) bridge = nullptr;

    // Still counted to this island, yet beyond the top of its bridges: those were the last.
    const BridgeController& exit = *island->ExitBridges().front();
    // With a TargetCount of 20, this holds as soon as the line index exceeds 21.
    if (exit.GetLineIndex(player.Object().Position()) > static_cast<float>(exit.TargetCount() + 1)) {
        return FindComponent<BridgeRaceFinishZone>()->DestinationTransform().Position();
    }
    // This has to come before ChooseGoalOnIsland, which forgets the bridge when the backpack is
    // empty, as it can be after the last brick.
    if (bridge && bridge->FinishedForConfig(RacerColor(player))) {
        return bridge->GetLinePosition(bridge->TargetCount() + kStepsPastTheTop);
    }
    return ChooseGoalOnIsland(player);
}

Vec3 RaceDriver::ChooseGoalOnIsland(const BackPackController& player) {
    const ThingConfig* color = RacerColor(player);
    const Vec3 position = player.Object().Position();
    if (player.IsEmpty()) bridge = nullptr;
    if (bridge) return bridge->EndPoint();

    const auto best = BridgeBotBuildBridgeAIState::FindBetterBridge(*island, color, position);
    const GroundItemZone::PositionInfo* brick = island->GetClosestThingInfo(color, position);
    // If the bridge needs 20 bricks and has 8 of this color, the racer gathers until it holds 12.
    // With no brick left to fetch, it goes with what it has.
    if (brick && player.Count() < best->TargetCount() - best->GetThingsCount(color)) return brick->Position;
    bridge = best;
    return bridge->EndPoint();
}

}  // namespace playtest
