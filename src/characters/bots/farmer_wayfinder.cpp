/*
 * Moves a farm bot along paths within a landscape zone and, one leg at a time, through teleports
 * and stairs between zones. GoTo sets a path and cancels whatever was under way; the methods for
 * teleports and stairs build on it and then grant the permission or the crossing that they need.
 * Update advances a crossing frame by frame and steers the bot directly from the ladder's foot or
 * head to the far anchor. destination is empty during such steering, and waitingTime serves both
 * the gate and the crossing.
 */
#include "characters/bots/farmer_wayfinder.h"

#include "characters/movement/ai_movement_controller.h"
#include "characters/movement/unit_movement_states_controller.h"
#include "engine/physics/character_controller.h"
#include "world/buildings/building.h"
#include "world/landscape/stairs.h"
#include "world/landscape/teleport.h"
#include "world/production/farms/farm_controller.h"

namespace game {
namespace {

constexpr float kSqrReach = 0.5f;
/// Game seconds for getting on or off a ladder, or into a teleport.
constexpr float kPatience = 1;

// An index outside the list gets a random seat, so the farm needs at least one. The constructor
// calls this once, and the bot keeps its seat.
Vec3 ChooseSitPoint(const FarmController& farm, int farmerIndex) {
    const auto& points = farm.SitPoints();
    const int count = static_cast<int>(points.size());
    return points[farmerIndex >= 0 && farmerIndex < count ? farmerIndex : Random().Range(0, count)];
}

}  // namespace

FarmerWayfinder::FarmerWayfinder(FarmController& farm, SceneObject& bot, int farmerIndex)
    : farm(farm),
      bot(bot),
      movementController(bot.GetComponent<AIMovementController>()),
      states(bot.GetComponent<UnitMovementStatesController>()),
      buildings(FindComponents<Building>()),
      sitPoint(ChooseSitPoint(farm, farmerIndex)) {
    movementController->Initialize();
}

bool FarmerWayfinder::Update() {
    if (crossing) return Cross();
    if (states->AllowTeleport() && destination && IsNear(*destination)) KnockWhileWaiting();
    return false;
}

const LandscapeZoneConfig* FarmerWayfinder::CurrentZone() const {
    return LandscapeZoneOf(*bot);
}

void FarmerWayfinder::GoTo(Vec3 point) {
    // These resets come before the early return, so even a repeated GoTo to the same point ends a
    // crossing and withdraws both permissions.
    crossing.reset();
    SetTeleportableUnitState(false);
    SetUnitStateForClimbing(false);
    // Callers may repeat a goal in every frame. Going on from here each time would restart the
    // path and set waitingTime back, and a bot stuck at a gate would never be knocked.
    if (destination == point) return;
    destination = point;
    waitingTime = 0;
    movementController->SetDirectInputState(false);
    movementController->SetDestinationPoint(point);
}

void FarmerWayfinder::GoToZone(const LandscapeZoneConfig* zone) {
    if (TakeTeleportTo(zone) || TakeStairsTo(zone)) return;
    // Logs only on the way to the seat being set, not again at each call while the bot waits
    // there.
    if (destination != sitPoint) Log::Error("Didn't find teleport for zone = {}", zone ? zone->Name() : "");
    GoTo(sitPoint);
}

void FarmerWayfinder::GoToFarm(int spawnIndex) {
    if (CurrentZone() != farm->LandscapeConfig()) return GoToZone(farm->LandscapeConfig());
    const auto& points = farm->SpawnPoints();
    GoTo(points.at(spawnIndex >= 0 && spawnIndex < std::ssize(points) ? spawnIndex : 0)->Position());
}

void FarmerWayfinder::GoToSeat() {
    CurrentZone() == farm->LandscapeConfig() ? GoTo(sitPoint) : GoToZone(farm->LandscapeConfig());
}

bool FarmerWayfinder::IsAtSeat() const {
    return IsNear(sitPoint);
}

// Looks for a teleport in the target zone and walks to the gate it is linked with, provided that
// gate's building stands in the bot's zone. While that building is unbuilt, the bot waits on its
// seat without permission to teleport. A gate with no building counts as open, and its zone is not
// checked.
bool FarmerWayfinder::TakeTeleportTo(const LandscapeZoneConfig* zone) {
    for (const Ref<Building>& exit : buildings) {
        if (exit->BuildingType() != BuildingType::Teleport || LandscapeZoneOf(exit->Object()) != zone) continue;
        const Ref<Teleport> gate = exit->Teleport()->TeleportTo();
        if (!gate) continue;
        const Ref<Building> entrance = FindBuildingOf(gate, buildings);
        if (entrance && LandscapeZoneOf(entrance->Object()) != CurrentZone()) continue;

        const Vec3 point = gate->Object().Position();
        if (!entrance && destination != point)
            Log::Error("Building for teleport {} are null!!!", exit->Object().Name());
        const bool isOpen = !entrance || entrance->IsBuilt();
        GoTo(isOpen ? point : sitPoint);
        // Has to come after GoTo, which takes the permission away.
        SetTeleportableUnitState(isOpen);
        return true;
    }
    return false;
}

bool FarmerWayfinder::TakeStairsTo(const LandscapeZoneConfig* zone) {
    for (const Ref<Building>& building : buildings) {
        if (building->BuildingType() != BuildingType::Stairs) continue;
        const Stairs& stairs = *building->Stairs();
        // The end to start from is the one in the bot's zone, even where the other lies nearer as the crow flies.
        const bool isBelow = stairs.BottomLandscapeZoneConfig() == CurrentZone();
        const Vec3 top = stairs.TopTransform().Position(), bottom = stairs.BottomTransform().Position();
        const StairInfoResult info = stairs.GetStairInfoResult(isBelow ? bottom : top);
        // Not being below does not yet mean being at the top: the bot may be in a third zone, so
        // the top's zone is compared too.
        if (info.DistantConfig != zone || (!isBelow && stairs.TopLandscapeZoneConfig() != CurrentZone())) continue;

        GoTo(building->IsBuilt() ? info.ClosestAnchor : sitPoint);
        if (building->IsBuilt()) {
            // Set after GoTo, which clears it. Each repeated call starts again at Walking, which
            // does no harm until the bot is at the anchor and Update takes over.
            crossing = {stairs.Object().Position(), info.ClosestAnchor, isBelow ? top : bottom, info.MovementDirection};
        }
        return true;
    }
    return false;
}

// Paths keep clear of walls and edges, so the last step onto a ladder and the first one off it are steered by hand.
bool FarmerWayfinder::Cross() {
    using enum Crossing::Phase;
    // The three checks run in order, so one frame can pass through several phases: a bot that is
    // already climbing when it reaches the anchor goes from Walking through Mounting to Climbing
    // at once.
    if (crossing->phase == Walking && IsNear(crossing->nearAnchor)) Enter(Mounting);
    if (crossing->phase == Mounting && IsClimbing()) Enter(Climbing);
    if (crossing->phase == Climbing && !IsClimbing()) Enter(Leaving);

    switch (crossing->phase) {
        case Walking: return false;
        case Mounting:
            PushToward(crossing->ladder);
            KnockWhileWaiting();
            break;
        case Climbing: Push(crossing->climbDirection); break;
        case Leaving:
            PushToward(crossing->farAnchor);
            // The time limit frees a bot that is kept from the far anchor; from there an ordinary
            // path can take it on.
            if (IsNear(crossing->farAnchor) || (waitingTime += Time::Delta()) > kPatience) crossing.reset();
            break;
    }
    return true;
}

void FarmerWayfinder::Enter(Crossing::Phase phase) {
    crossing->phase = phase;
    waitingTime = 0;
    // Permission ends with Leaving, so the bot cannot get back on the ladder it is walking away
    // from.
    SetUnitStateForClimbing(phase != Crossing::Phase::Leaving);
}

void FarmerWayfinder::KnockWhileWaiting() {
    if ((waitingTime += Time::Delta()) <= kPatience) return;
    waitingTime = 0;
    ResetBody();
}

bool FarmerWayfinder::IsNear(Vec3 point) const {
    return SqrLength(point - bot->Position()) < kSqrReach;
}

void FarmerWayfinder::Push(Vec3 direction) {
    // Forgetting the destination makes the next GoTo, even to the same point, pass its early
    // return and switch back from direct input to a path.
    destination.reset();
    movementController->SetDirectInputState(true);
    movementController->DirectUpdate(direction);
}

void FarmerWayfinder::PushToward(Vec3 point) {
    Push(Normalized(Flat(point - bot->Position())));
}

bool FarmerWayfinder::IsClimbing() const {
    return states->IsClimb();
}

void FarmerWayfinder::SetUnitStateForClimbing(bool allowed) const {
    if (states->AllowStairsClimb() != allowed) states->SetAllowStairsClimbState(allowed);
}

void FarmerWayfinder::SetTeleportableUnitState(bool allowed) const {
    if (states->AllowTeleport() != allowed) states->SetAllowTeleportState(allowed);
}

void FarmerWayfinder::ResetBody() const {
    CharacterController& body = *bot->GetComponent<CharacterController>();
    body.SetEnabled(false);
    body.SetEnabled(true);
}

}  // namespace game
