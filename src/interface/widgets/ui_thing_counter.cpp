/*
 * Shows an icon with either a number or a lock, and pops the widget when it is enabled or its lock
 * changes. The setters compare with the last value, so an owner may call them in every frame
 * without rebuilding text or restarting the animation.
 */
#include "interface/widgets/ui_thing_counter.h"

#include "engine/animation/tween.h"
#include "interface/panels/ui_extensions.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

constexpr float kLockedAlpha = 0.66f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 3;
constexpr int kPunchVibrato = 3;

}  // namespace

REGISTER_TYPE(UiThingCounter);

void UiThingCounter::Describe(Schema<UiThingCounter>& schema) {
    schema.Field("counterText", &UiThingCounter::counterText).Required();
    schema.Field("iconImage", &UiThingCounter::iconImage).Required();
    schema.Field("lockImage", &UiThingCounter::lockImage).Required();
    schema.Field("isLocked", &UiThingCounter::isLocked);
}

void UiThingCounter::SetThing(const ThingConfig* value) {
    thing = value;
    // Kept from the first call, so that each later icon is fitted to the same box. A null thing
    // leaves the old icon in place.
    if (!sizeDelta) sizeDelta = iconImage->Rectangle().Size();
    if (thing) UIExtensions::SetSpriteWithFit(*iconImage, thing->Icon, sizeDelta);
}

void UiThingCounter::SetCount(int count) {
    // lastCount starts empty, so even a first count of 0 writes the text.
    if (std::exchange(lastCount, count) != count) counterText->SetText(std::to_string(count));
}

void UiThingCounter::SetIsLocked(bool value) {
    if (std::exchange(isLocked, value) == value) return;
    ShowLock();
    Pop();
}

void UiThingCounter::OnCreate() {
    // The lock state may come from the schema, and SetIsLocked would return early for a value
    // equal to it, so it is applied here.
    ShowLock();
}

void UiThingCounter::OnEnable() {
    Pop();
}

void UiThingCounter::ShowLock() {
    lockImage->Object().SetActive(isLocked);
    counterText->Object().SetActive(!isLocked);
    iconImage->SetColor(kWhite.WithAlpha(isLocked ? kLockedAlpha : 1));
}

void UiThingCounter::Pop() {
    // A pop begun during another would otherwise leave two animations setting the same scale.
    Tweens::Kill(Object());
    Object().SetLocalScale(kZero);
    Tweens::Scale(Object(), kOne, kGrowSeconds)
        .Then(Tweens::PunchScale(Object(), Vec3(kPunch), kPunchSeconds, kPunchVibrato));
}

}  // namespace game
