/*
 * Puts a unit on the ladder and moves units between landscape zones. The ladder's own trigger
 * volume starts a climb at once or queues the unit, and each update then gives at most one queued
 * unit its turn. The two ends are separate trigger boxes, resized here to match the ladder, and
 * leaving one sets the unit's zone.
 */
#include "world/landscape/stairs.h"

#include "characters/movement/player_movement.h"
#include "characters/movement/unit_movement_states_controller.h"
#include "engine/physics/collider.h"
#include "foundation/utilities/component_extensions.h"

namespace game {
namespace {

constexpr float kExtraDepth = 0.2f;

const LandscapeZoneConfig* ZoneBeyond(const SceneObject& end) {
    const Ref<StairsComponent> component = end.GetComponent<StairsComponent>();
    return component ? component->ExitLandscapeZoneConfig() : nullptr;
}

}  // namespace

REGISTER_TYPE(StairsComponent);
REGISTER_TYPE(Stairs);

void StairsComponent::Describe(Schema<StairsComponent>& schema) {
    schema.Field("onExitLandscapeZone", &StairsComponent::onExitLandscapeZone);
    schema.Field("forbidChangeZone", &StairsComponent::forbidChangeZone);
}

void StairsComponent::OnTriggerExit(Collider& other) {
    const auto unit = other.GetComponent<LandscapeZoneObjectBase>();
    if (unit && !forbidChangeZone) unit->SetCurrentLandscapeZone(onExitLandscapeZone);
}

void Stairs::Describe(Schema<Stairs>& schema) {
    schema.Field("topTransform", &Stairs::topTransform).Required();
    schema.Field("bottomTransform", &Stairs::bottomTransform).Required();
    schema.Field("offset", &Stairs::offset);
}

const LandscapeZoneConfig* Stairs::TopLandscapeZoneConfig() const {
    return ZoneBeyond(*topTransform);
}

const LandscapeZoneConfig* Stairs::BottomLandscapeZoneConfig() const {
    return ZoneBeyond(*bottomTransform);
}

// A point nearer to the bottom gets the bottom as anchor, the way up and the zone beyond the top.
// At equal distances the point counts as being at the top.
StairInfoResult Stairs::GetStairInfoResult(Vec3 point) const {
    const Vec3 top = topTransform->Position(), bottom = bottomTransform->Position();
    if (Distance(point, top) > Distance(point, bottom)) return {TopLandscapeZoneConfig(), bottom, kUp};
    return {BottomLandscapeZoneConfig(), top, -kUp};
}

void Stairs::ForbidChangeZone() {
    for (const Ref<SceneObject>& end : {topTransform, bottomTransform}) {
        if (const auto component = end->GetComponent<StairsComponent>()) component->SetForbidChangeZone(true);
    }
}

void Stairs::OnCreate() {
    BoxCollider& volume = *BrenvikExtensions::GetOrAddComponent<BoxCollider>(Object());
    // Raising the centre by the offset and the height by twice as much keeps the lower edge in
    // place. With an offset of 0.5, a box from 0 to 2 becomes one from 0 to 3.
    volume.SetCenter(volume.Center() + kUp * offset);
    volume.SetSize(volume.Size() + Vec3(0, 2 * offset, kExtraDepth));
    volume.SetTrigger(true);

    Vec3 endSize = bottomTransform->GetComponent<BoxCollider>()->Size();
    endSize.x = volume.Size().x;
    for (const Ref<SceneObject>& end : {topTransform, bottomTransform}) {
        BoxCollider& box = *end->GetComponent<BoxCollider>();
        box.SetSize(endSize);
        box.SetTrigger(true);
    }
}

void Stairs::OnUpdate() {
    const auto ready =
        std::ranges::find_if(botsMovements, [](const auto& unit) { return unit && unit->AllowStairsClimb(); });
    if (ready == botsMovements.end()) return;
    // Bound before the erase, which invalidates the iterator. The reference is to the unit itself
    // and not to its slot in the list.
    UnitMovementStatesController& unit = **ready;
    botsMovements.erase(ready);
    StartClimb(unit);
}

void Stairs::OnTriggerEnter(Collider& other) {
    const auto unit = other.GetComponent<UnitMovementStatesController>();
    // StartClimb dereferences the PlayerMovement, so a unit without one must not get into the
    // queue either.
    if (!unit || !other.GetComponent<PlayerMovement>()) return;
    if (unit->AllowStairsClimb()) {
        StartClimb(*unit);
    } else if (std::ranges::count(botsMovements, unit) == 0) {
        botsMovements.push_back(unit);
    }
}

void Stairs::OnTriggerExit(Collider& other) {
    // Without this, OnUpdate could start a climb for a unit that has already walked away.
    std::erase(botsMovements, other.GetComponent<UnitMovementStatesController>());
}

void Stairs::StartClimb(UnitMovementStatesController& unit) {
    PlayerMovement& movement = *unit.GetComponent<PlayerMovement>();
    movement.ChangeVerticalMovement(true);
    movement.ActivateVerticalCharacterMovementModule(this);
    unit.SetClimbState(true);
}

}  // namespace game
