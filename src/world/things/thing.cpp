/*
 * Keeps an item's local pose, scale and outline settings and copies changes to a visual borrowed
 * from the objects pool, if there is one. World poses are derived through the parent. A change of
 * state gives the old visual back and borrows another, which takes over the stored pose and
 * outline. Destruction tells the listeners first, then returns the visual, at once or after a
 * delay.
 */
#include "world/things/thing.h"

#include "engine/render/outline.h"
#include "foundation/pool/objects_pool.h"
#include "foundation/utilities/action_extensions.h"

namespace game {
namespace {

constexpr Vec3 kPunchAmount{0.2f};
constexpr float kPunchTime = 1;
constexpr float kGrowthTime = 0.15f;

// Each state falls back to the other's template, so the result is null only when the configuration
// has neither.
const Template* VisualTemplateOf(const ThingConfig& config, ThingState state) {
    const Template* carried = config.DynamicVisualTemplate;
    const Template* dropped = config.DroppedVisualObjectTemplate;
    if (state == ThingState::Dropped) return dropped ? dropped : carried;
    return carried ? carried : dropped;
}

}  // namespace

Thing::Thing(const ThingConfig& config, Vec3 position, Quat rotation, Vec3 scale, game::ThingState state)
    : localPosition(position), localRotation(rotation), localScale(scale), thingState(state), config(&config) {
    UpdateVisual();
}

void Thing::SetThingState(game::ThingState state) {
    if (state == thingState) return;
    thingState = state;
    UpdateVisual();
}

void Thing::SetThingOutlineOptions(std::optional<game::ThingOutlineOptions> options) {
    thingOutlineOptions = options;
    UpdateOutline();
}

void Thing::SetParent(Ref<SceneObject> newParent) {
    if (newParent == parent) return;
    // The world pose must be read before the parent changes, since it is computed from the old
    // one. Setting it afterwards yields the new local values.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    parent = newParent;
    if (currentVisualObject) currentVisualObject->SetParent(parent, Keep::LocalPose);
    SetPosition(position);
    SetRotation(rotation);
}

void Thing::Attach(Ref<SceneObject> newParent, Vec3 position, Quat rotation, Vec3 scale) {
    if (currentVisualObject && newParent != parent) currentVisualObject->SetParent(newParent, Keep::LocalPose);
    parent = newParent;
    SetLocalPose(position, rotation, scale);
}

Vec3 Thing::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

Quat Thing::Rotation() const {
    // The local rotation stands left of the parent's, so `SetRotation` multiplies by the parent's
    // inverse on the right to cancel it.
    return parent ? localRotation * parent->Rotation() : localRotation;
}

void Thing::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Thing::SetRotation(Quat rotation) {
    localRotation = parent ? rotation * Inverse(parent->Rotation()) : rotation;
    if (currentVisualObject) currentVisualObject->SetRotation(rotation);
}

void Thing::SetLocalPosition(Vec3 position) {
    localPosition = position;
    if (currentVisualObject) currentVisualObject->SetLocalPosition(position);
}

void Thing::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    if (currentVisualObject) currentVisualObject->SetLocalRotation(rotation);
}

void Thing::SetLocalScale(Vec3 scale) {
    localScale = scale;
    if (currentVisualObject) currentVisualObject->SetLocalScale(scale);
}

void Thing::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    if (SceneObject* visual = currentVisualObject.Get()) visual->SetLocalPose(position, rotation, scale);
}

void Thing::PlayPunchTween() {
    if (!currentVisualObject) return;
    StopTweens();
    // A stopped tween can leave the visual at a scale in between, and the punch would start from
    // there.
    currentVisualObject->SetLocalScale(localScale);
    punch = Tweens::PunchScale(*currentVisualObject, kPunchAmount, kPunchTime);
}

void Thing::PlayCreationTween() {
    if (!currentVisualObject) return;
    StopTweens();
    // Only the visual shrinks to zero; `localScale` stays as the growth's target. Growth takes
    // 0.15 s and the punch 1 s, so 1.15 s in all.
    currentVisualObject->SetLocalScale(kZero);
    growth = Tweens::Scale(*currentVisualObject, localScale, kGrowthTime);
    punch = growth.Then(Tweens::PunchScale(*currentVisualObject, kPunchAmount, kPunchTime));
}

// Through its own handles: a search of all tweens for each of a thousand landing items would be quadratic.
void Thing::StopTweens() {
    std::exchange(growth, {}).Kill();
    std::exchange(punch, {}).Kill();
}

void Thing::Destroy(float delay) {
    if (isDestroyed) return;
    // Set before the event, so that a listener that calls `Destroy` again returns at once.
    isDestroyed = true;
    ActionExtensions::SafeInvoke(OnBeforeDestroy, *this);
    SetThingOutlineOptions(std::nullopt);
    if (delay > 0 && currentVisualObject) {
        // The routine holds a shared pointer, which keeps the item alive through the delay even if
        // its holder has let go of it.
        ObjectsPool::Instance().StartRoutine(ReturnVisualLater(shared_from_this(), delay));
    } else {
        ReturnVisual();
    }
}

Routine Thing::ReturnVisualLater(ThingPtr thing, float delay) {
    co_await Seconds(delay);
    thing->ReturnVisual();
}

void Thing::ReturnVisual() {
    // Tweens and outline go before the push, because the pool may hand the visual to another item.
    StopTweens();
    RemoveOutline();
    const Ref<SceneObject> visual = std::exchange(currentVisualObject, nullptr);
    if (visual && !visual->IsDoomed()) ObjectsPool::Push(visual);
}

void Thing::UpdateVisual() {
    ReturnVisual();
    const Template* original = VisualTemplateOf(*config, thingState);
    // A destroyed item gives back its visual but never borrows a new one.
    if (!original || isDestroyed) return;
    currentVisualObject = ObjectsPool::Pop(original, parent, localPosition, localRotation);
    // The pool is given position and rotation only, so the scale is applied separately.
    SetLocalScale(localScale);
    UpdateOutline();
}

void Thing::UpdateOutline() {
    if (!thingOutlineOptions || !currentVisualObject) return RemoveOutline();
    if (!outlineComponent) outlineComponent = currentVisualObject->AddComponent<Outline>();
    outlineComponent->SetColor(thingOutlineOptions->OutlineColor);
    outlineComponent->SetMode(thingOutlineOptions->OutlineMode);
    outlineComponent->SetWidth(thingOutlineOptions->OutlineWidth);
}

void Thing::RemoveOutline() {
    if (!outlineComponent) return;
    // The visual may show another item before the end of the frame.
    outlineComponent->SetEnabled(false);
    engine::Destroy(std::exchange(outlineComponent, nullptr));
}

}  // namespace game
