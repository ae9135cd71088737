/*
 * Flies items from where they are to a pose on a new owner. MoveToNewOwner detaches the item and
 * queues a task with its starting pose; the late update advances the tasks, finishes those that
 * are over and then compacts the list. An item's flightIndex is its place in that list, so entries
 * may only be erased together with a renumbering.
 */
#include "world/things/things_position_manager.h"

#include "world/things/thing.h"

namespace game {
namespace {

// A floor for the flight time, which also keeps the division in Advance away from zero.
constexpr float kShortestFlight = 0.1f;

// Tells an owner that has gone from one that was never given; the latter means a flight that ends
// in the world.
bool WasDestroyed(const Ref<SceneObject>& object) {
    return !object && object.Life().IsSet();
}

}  // namespace

REGISTER_TYPE(ThingsPositionManager);

void ThingsPositionManager::Describe(Schema<ThingsPositionManager>& schema) {
    schema.Field("defaultFlyTime", &ThingsPositionManager::defaultFlyTime);
    schema.Field("yCurve", &ThingsPositionManager::yCurve);
}

void ThingsPositionManager::MoveToNewOwner(ThingPtr target, Ref<SceneObject> newOwner, Flight flight) {
    Thing& thing = *target;
    // The old task is emptied but left in place, since erasing it would shift the indices of other
    // items.
    if (Contains(thing)) tasks[thing.flightIndex].target = nullptr;
    thing.flightIndex = tasks.size();
    thing.StopTweens();
    // Without a parent the local pose read below is a world pose, the space in which Advance
    // blends.
    thing.SetParent(nullptr);
    tasks.push_back({
        .target = std::move(target),
        .newOwner = newOwner,
        .flyTime = std::max(flight.customFlyTime.value_or(defaultFlyTime), kShortestFlight),
        .startPosition = thing.LocalPosition(),
        .startRotation = thing.LocalRotation(),
        .startScale = thing.LocalScale(),
        .localPosition = flight.localPosition,
        .localRotation = Euler(flight.localRotation),
        .localScale = flight.localScale,
        .punchOnEnd = flight.punchOnEnd,
        .onArrive = std::move(flight.onArrive),
    });
}

bool ThingsPositionManager::Contains(const Thing& target) const {
    // An index can outlive its task and point at another item's, so the target is compared as
    // well.
    return target.flightIndex < tasks.size() && tasks[target.flightIndex].target.get() == &target;
}

void ThingsPositionManager::OnLateUpdate() {
    const float deltaTime = Time::Delta();
    bool anyIsOver = false;
    for (Task& task : tasks) {
        if (IsUnderWay(task)) Advance(task, deltaTime);
        // Tested after the advance, so a flight that reaches 1 in this frame also lands in it.
        anyIsOver |= !IsUnderWay(task);
    }
    if (!anyIsOver) return;

    // By index, since an arrival may start more flights.
    for (size_t i = 0; i < tasks.size(); ++i) {
        // The task is moved out first: the slot is then empty, and the callback can queue new
        // flights even if the vector reallocates.
        if (tasks[i].target && !IsUnderWay(tasks[i])) Finish(std::move(tasks[i]));
    }
    RemoveFinished();
}

bool ThingsPositionManager::IsUnderWay(const Task& task) {
    return task.target && task.factor < 1 && !task.target->IsGone() && !WasDestroyed(task.newOwner);
}

void ThingsPositionManager::Advance(Task& task, float deltaTime) const {
    // With a flyTime of 0.5, a frame of 0.1 seconds adds 0.2 to the progress.
    const float t = task.factor = Clamp01(task.factor + deltaTime / task.flyTime);
    Vec3 endPosition = task.localPosition;
    Quat endRotation = task.localRotation;
    if (const SceneObject* owner = task.newOwner.Get()) {
        // Worked out anew on each advance, so the item homes in on an owner that moves.
        endPosition = owner->TransformPoint(endPosition);
        endRotation *= owner->Rotation();
    }
    task.target->SetLocalPose(LerpUnclamped(task.startPosition, endPosition, t) + kUp * yCurve.Evaluate(t),
                              Nlerp(task.startRotation, endRotation, t),
                              LerpUnclamped(task.startScale, task.localScale, t));
}

void ThingsPositionManager::Finish(Task task) {
    Thing& thing = *task.target;
    if (thing.IsGone()) return;
    if (WasDestroyed(task.newOwner)) return thing.Destroy();

    thing.Attach(task.newOwner, task.localPosition, task.localRotation, task.localScale);
    if (task.punchOnEnd) thing.PlayPunchTween();
    Guarded("an item's arrival", [&] { task.onArrive(thing); });
}

void ThingsPositionManager::RemoveFinished() {
    // Erasing shifts the later tasks down, so the indices are rewritten straight after.
    std::erase_if(tasks, [](const Task& task) { return !task.target; });
    for (size_t i = 0; i < tasks.size(); ++i) tasks[i].target->flightIndex = i;
}

}  // namespace game
