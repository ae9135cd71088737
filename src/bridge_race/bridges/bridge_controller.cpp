/*
 * Lets racers build a bridge step by step from their backpacks. Entering the trigger starts a
 * routine for the racer, which turns its position into a step index, lays a step if one is due and
 * moves the racer's own wall to where its colour ends. The laid steps are shared by all racers and
 * have no gaps, so their number is also the index of the first one missing. Leaving at the top
 * closes the racer's wall, and a closed wall keeps the routine from starting again.
 */
#include "bridge_race/bridges/bridge_controller.h"

#include "bridge_race/racer_color.h"
#include "engine/physics/character_controller.h"
#include "foundation/sound/character_sounds_controller.h"
#include "foundation/utilities/action_extensions.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"
#include "world/triggers/trigger_relay.h"

namespace game {
namespace {

constexpr float kReplacedStepTime = 0.5f;
constexpr float kRoomBeforeWall = 1.5f;  ///< In steps: a wall that falls back stays clear of its racer.

}  // namespace

REGISTER_TYPE(BridgeController);

void BridgeController::Describe(Schema<BridgeController>& schema) {
    schema.Field("startPoint", &BridgeController::startPoint).Required();
    schema.Field("endPoint", &BridgeController::endPoint).Required();
    schema.Field("trigger", &BridgeController::trigger);
    schema.Field("targetCount", &BridgeController::targetCount);
    schema.Field("wallTemplate", &BridgeController::wallTemplate).Required();
}

void BridgeController::OnCreate() {
    positionManager = FindComponent<ThingsPositionManager>();
    if (!trigger) return;
    trigger->Object().SetTag(std::string(BRIDGE_TAG));
    TriggerRelay& relay = TriggerRelay::Of(*trigger);
    relay.OnEnter.Subscribe(this, [this](TriggerRelay&, Collider& other) { OnRacerEnter(other); });
    relay.OnExit.Subscribe(this, [this](TriggerRelay&, Collider& other) { OnRacerExit(other); });
}

float BridgeController::GetLineIndex(Vec3 point) const {
    const Vec3 line = EndPoint() - StartPoint();
    // Projects the point on the line between the end steps, so sideways offset does not count. Ten
    // steps have 9 intervals: halfway up is 4.5. The result is not clamped, and a line of no
    // length gives 0 instead of a division by zero.
    return line == kZero ? 0 : Dot(point - StartPoint(), line) / SqrLength(line) * Intervals();
}

Vec3 BridgeController::GetLinePosition(int index) const {
    return StartPoint() + (EndPoint() - StartPoint()) / Intervals() * static_cast<float>(index);
}

int BridgeController::GetThingsCount(const ThingConfig* kind) const {
    return static_cast<int>(std::ranges::count(currentThings, kind, &Thing::Config));
}

bool BridgeController::FullyCompletedForSomeone() const {
    // Testing the bottom step's colour is enough, since a single step of another colour leaves the
    // count short of targetCount.
    return !currentThings.empty() && GetThingsCount(currentThings.front()->Config()) == targetCount;
}

bool BridgeController::IsStepOf(int index, const ThingConfig* kind) const {
    return index >= 0 && index < TotalThingsCount() && currentThings[static_cast<size_t>(index)]->Config() == kind;
}

void BridgeController::OnRacerEnter(Collider& other) {
    const auto racer = other.GetComponent<BackPackController>();
    // A racer without a wall gets the default data, whose closed is false, and so may start.
    if (racer && !walls.ValueOr(racer, {}).closed) stepRoutines.Start(*this, racer, LaySteps(racer));
}

void BridgeController::OnRacerExit(Collider& other) {
    const auto racer = other.GetComponent<BackPackController>();
    if (!racer || !stepRoutines.Stop(racer)) return;
    // Of 10 steps, the racer must be at index 9 or beyond; one that leaves lower down can come
    // back.
    if (GetLineIndex(racer->Object().Position()) >= static_cast<float>(targetCount - 1)) CloseFor(*racer);
}

Routine BridgeController::LaySteps(Ref<BackPackController> racer) {
    std::optional<int> lastBelow;
    while (racer) {
        const int below = RoundToInt(GetLineIndex(racer->Object().Position()));
        const std::optional<int> step = StepToLay(*racer, below);
        if (step) Lay(*step, *racer);
        // A new step moves the end of the racer's colour, and a new position may call for room.
        // lastBelow starts empty, so the first pass always gets here.
        if (step || below != lastBelow) ReposeWall(*racer);
        lastBelow = below;
        co_await NextFrame();
    }
}

std::optional<int> BridgeController::StepToLay(const BackPackController& racer, int below) const {
    const int ahead = below + 1;
    const bool facesUp = Dot(racer.Object().Forward(), EndPoint() - StartPoint()) > 0;
    // Of 10 steps, a racer on step 8 can still lay step 9, the last; from 9 on there is nothing
    // ahead.
    if (!facesUp || racer.IsEmpty() || ahead >= targetCount) return std::nullopt;
    // Checks the step underfoot, then the one ahead. At -1 only step 0 is checked, and further
    // back none. With 3 steps laid and the racer at 5, the answer is 3.
    for (int index = std::max(below, 0); index <= ahead; ++index) {
        // A bridge has no gaps: a racer that has outrun its steps fills the first one missing.
        if (!IsStepOf(index, racer.MyThings().back()->Config())) return std::min(index, TotalThingsCount());
    }
    return std::nullopt;
}

void BridgeController::Lay(int index, BackPackController& racer) {
    const Vec3 place = Object().InverseTransformPoint(GetLinePosition(index));
    // Grows the list before the reference below is taken, because growing may move its storage.
    if (index == TotalThingsCount()) currentThings.emplace_back();
    ThingPtr& step = currentThings[static_cast<size_t>(index)];
    if (step) {
        // The replaced step shrinks away in its place and is destroyed after the same time, while
        // its slot goes to the new item at once.
        const Flight shrinking{.localPosition = place, .localScale = kZero, .customFlyTime = kReplacedStepTime};
        positionManager->MoveToNewOwner(step, Object(), shrinking);
        step->Destroy(kReplacedStepTime);
    }
    // StepToLay gives an index only to a racer with a load, so there is an item to take.
    step = racer.GetThing(nullptr);
    positionManager->MoveToNewOwner(step, Object(), {.localPosition = place, .customFlyTime = FLY_TIME});
    ActionExtensions::SafeInvoke(OnThingPlaced, *this, *step);
    if (const auto sounds = racer.GetComponent<CharacterSoundsController>()) sounds->PlayDropItem();
}

void BridgeController::AddUnit(BackPackController& racer) {
    if (walls.contains(racer)) return;
    const auto wall = Instantiate<Collider>(wallTemplate, Object());
    wall->Object().SetRotation(LookRotation(Flat(EndPoint() - StartPoint())));
    // Done before the new wall joins the map, so the racer still collides with its own. It passes
    // the walls of the others, and they pass the new one.
    for (const auto& [other, data] : walls) {
        racer.GetComponent<CharacterController>()->IgnoreCollision(*data.wallCollider);
        other->GetComponent<CharacterController>()->IgnoreCollision(*wall);
    }
    walls[racer] = {wall};
}

void BridgeController::RemoveUnit(BackPackController& racer) {
    // Stopped first, since a running routine would make the wall anew through ReposeWall.
    stepRoutines.Stop(racer);
    if (const UnitData* data = walls.Find(&racer)) Destroy(data->wallCollider->Object());
    walls.erase(racer);
}

void BridgeController::ReposeWall(BackPackController& racer) {
    AddUnit(racer);
    const UnitData& data = walls[racer];
    if (data.closed) return;

    const float place = GetLineIndex(racer.Object().Position());
    const int below = std::max(RoundToInt(place), 0);
    int index = below;
    while (IsStepOf(index, RacerColor(racer))) ++index;
    // The wall goes above the unbroken run of the racer's colour, and at least one step ahead of
    // it. Standing on 2 with its own steps up to 4, it gets 5; if step 2 is not its own, 3.
    index = std::max(index, below + 1);
    if (index < RoundToInt(GetLineIndex(data.wallCollider->Object().Position()))) {
        // The wall is about to move down towards the racer, so it keeps a distance as far as steps
        // are laid. At place 4.4 with index 5, 4.4 + 1.5 rounds to 6: the wall goes to 6 if at
        // least 6 steps exist, else it stays at 5.
        index = std::max(index, std::clamp(RoundToInt(place + kRoomBeforeWall), 0, TotalThingsCount()));
    }
    PlaceWall(*data.wallCollider, index);
}

void BridgeController::CloseFor(BackPackController& racer) {
    AddUnit(racer);
    UnitData& data = walls[racer];
    // Marks and tests in one go, so closing again neither moves the wall nor raises the event.
    if (std::exchange(data.closed, true)) return;
    PlaceWall(*data.wallCollider, targetCount - 1);
    ActionExtensions::SafeInvoke(OnClosedFor, *this, racer);
}

void BridgeController::PlaceWall(Collider& wall, int index) const {
    wall.Object().SetPosition(GetLinePosition(index));
    // An index of targetCount means that the racer's colour reaches the top, so its wall is
    // switched off and the way is open. CloseFor passes targetCount - 1, which keeps it on.
    wall.Object().SetActive(index < targetCount);
}

}  // namespace game
