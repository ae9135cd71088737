/*
 * Takes a building site from its start to the finished building. A site that is already complete
 * is activated at once, while any other is polled by a routine, frame by frame, until its pattern
 * is full. Both paths end in Activate, which hides the pattern, switches the two object lists and
 * fires OnBuilt. The lock and hide flags are independent of this progress and feed the visuals,
 * the pattern's lock and the site widget.
 */
#include "world/buildings/buildable_construction.h"

#include "foundation/game.h"
#include "foundation/pool/objects_pool_helper.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/widgets/ui_things_pattern_info.h"
#include "world/patterns/things_pattern.h"

namespace game {
namespace {

/// Game seconds for the last item to land.
constexpr float kActivationDelay = 0.5f;
/// A site that fills this soon after the start was restored, not built.
constexpr float kSilentStart = 2;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        // Empty entries in a list are skipped.
        if (object) object->SetActive(active);
    }
}

}  // namespace

REGISTER_TYPE(BuildableConstruction);

void BuildableConstruction::Describe(Schema<BuildableConstruction>& schema) {
    schema.Field("thingsPattern", &BuildableConstruction::thingsPattern).Required();
    schema.Field("builtByDefault", &BuildableConstruction::builtByDefault);
    schema.Field("forActivation", &BuildableConstruction::forActivation);
    schema.Field("forDeactivation", &BuildableConstruction::forDeactivation);
    schema.Field("buildedConfig", &BuildableConstruction::buildedConfig);
    schema.Field("builtEffect", &BuildableConstruction::builtEffect);
    schema.Field("lockSprite", &BuildableConstruction::lockSprite);
    schema.Field("hidableObjects", &BuildableConstruction::hidableObjects);
}

const ThingSet& BuildableConstruction::RequiredThings() const {
    return thingsPattern->RequiredThings();
}

bool BuildableConstruction::IsCompleted() const {
    return builtByDefault || thingsPattern->IsCompleted();
}

void BuildableConstruction::OnStart() {
    if (IsCompleted()) {
        Activate(false);
    } else {
        StartRoutine(ActivateWhenFull());
    }
}

Routine BuildableConstruction::ActivateWhenFull() {
    // The limit is compared after the activation delay, so that delay counts too. With a start at
    // 10 the limit is 12: a pattern full at 11 activates silently at 11.5, one full at 11.8
    // activates at 12.3 with sound.
    const float delayToSound = Time::Now() + kSilentStart;
    while (!thingsPattern->IsCompleted()) co_await NextFrame();
    co_await Seconds(kActivationDelay);
    Activate(Time::Now() > delayToSound);
}

void BuildableConstruction::Activate(bool playSound) {
    // Activate is public, so it may be called while the routine still waits. The routine's own
    // call then ends here and OnBuilt is not fired twice.
    if (isBuilt) return;
    // Set before the event, so that handlers already see IsBuilt as true, and before the widget
    // refresh, which reads it.
    isBuilt = true;
    thingsPattern->Object().SetActive(false);
    SetAllActive(forActivation, true);
    SetAllActive(forDeactivation, false);
    OnBuilt.Invoke();
    if (playSound) Celebrate();
    RefreshSiteWidget();
}

void BuildableConstruction::Celebrate() const {
    Game::GlobalSoundEventReceiver().Play(buildedConfig);
    ObjectsPoolHelper::PlayParticle(builtEffect, Object().Position());
}

void BuildableConstruction::SetIsLocked(bool value) {
    isLocked = value;
    thingsPattern->SetIsLocked(value);
    RefreshLockVisuals();
    RefreshSiteWidget();
}

void BuildableConstruction::SetIsHideaded(bool value) {
    isHideaded = value;
    RefreshLockVisuals();
}

void BuildableConstruction::RefreshLockVisuals() const {
    SetAllActive(hidableObjects, !isHideaded);
    // Hiding wins over locking: a site that is both shows no lock.
    if (lockSprite) lockSprite->SetActive(isLocked && !isHideaded);
}

void BuildableConstruction::RefreshSiteWidget() const {
    if (const auto widget = GetComponent<UiThingsPatternInfo>()) {
        widget->SetEnabled(!isLocked && !builtByDefault && !isBuilt);
    }
}

}  // namespace game
