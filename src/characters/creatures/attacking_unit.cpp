/*
 * Picks the nearest active target each frame and strikes it whenever attackDelay has passed. A
 * strike goes to the target's DoDamage first and then out through OnDoDamage, which the visual
 * turns into an animation trigger. Turning is left to callers of RotateToTarget.
 */
#include "characters/creatures/attacking_unit.h"

#include "characters/creatures/attack_target_unit.h"
#include "engine/animation/animator.h"

namespace game {
namespace {

constexpr int kDamage = 1;
constexpr float kTurnRadiansPerSecond = 90;

}  // namespace

REGISTER_TYPE(AttackingUnit);
REGISTER_TYPE(AttackingUnitVisual);

void AttackingUnit::Describe(Schema<AttackingUnit>& schema) {
    schema.Field("attackRange", &AttackingUnit::attackRange);
    schema.Field("attackDelay", &AttackingUnit::attackDelay);
}

void AttackingUnit::RotateToTarget() {
    if (!currentTarget) return;
    const Quat facing = LookRotation(Flat(currentTarget->Object().Position() - Object().Position()));
    // The step is computed in radians and converted: a frame of 1/60 second allows 1.5 radians,
    // about 86 degrees.
    Object().SetRotation(RotateTowards(Object().Rotation(), facing, Degrees(kTurnRadiansPerSecond * Time::Delta())));
}

void AttackingUnit::OnUpdate() {
    // Searched even between strikes, so CurrentTarget stays up to date.
    currentTarget = FindTarget();
    if (!currentTarget || Time::Now() - lastAttackTime < attackDelay) return;
    // A dead target is dropped before the time is stamped, so it doesn't use up the delay.
    if (!currentTarget->IsAlife()) {
        currentTarget = nullptr;
        return;
    }
    lastAttackTime = Time::Now();
    currentTarget->DoDamage(*this, kDamage);
    OnDoDamage.Invoke(*this, *currentTarget);
}

Ref<AttackTargetUnit> AttackingUnit::FindTarget() const {
    Ref<AttackTargetUnit> nearest;
    float nearestDistance = attackRange;
    for (const Ref<AttackTargetUnit>& target : AttackTargetUnit::AllTargetUnits()) {
        const SceneObject& object = target->Object();
        if (!object.IsActive() || &object == &Object()) continue;
        const float distance = Distance(object.Position(), Object().Position());
        // The first candidate may stand exactly at attackRange. Later ones must be strictly
        // nearer, so of two at 1.5 the earlier created wins.
        if (nearest ? distance >= nearestDistance : distance > attackRange) continue;
        nearest = target;
        nearestDistance = distance;
    }
    return nearest;
}

void AttackingUnitVisual::Describe(Schema<AttackingUnitVisual>& schema) {
    schema.Field("animator", &AttackingUnitVisual::animator).Required();
}

void AttackingUnitVisual::OnCreate() {
    // The lambda reads the animator at each strike, so ChangeAnimator works without subscribing
    // again.
    GetComponent<AttackingUnit>()->OnDoDamage.Subscribe(this, [this] { animator->SetTrigger("Attack"); });
}

}  // namespace game
