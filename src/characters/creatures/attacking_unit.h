#pragma once

#include <limits>

#include "foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class AttackTargetUnit;

/// Strikes the nearest target in reach, at a steady beat.
class AttackingUnit : public Component {
public:
    static void Describe(Schema<AttackingUnit>& schema);

    Ref<AttackTargetUnit> CurrentTarget() const { return currentTarget; }
    /// One frame's turn toward the current target.
    void RotateToTarget();

    Event<AttackingUnit&, AttackTargetUnit&> OnDoDamage;

private:
    void OnUpdate() override;
    Ref<AttackTargetUnit> FindTarget() const;

    float attackRange = 2;
    float attackDelay = 1;  ///< Game seconds between two strikes.

    Ref<AttackTargetUnit> currentTarget;
    float lastAttackTime = std::numeric_limits<float>::lowest();
};

/// Shows the strikes of the `AttackingUnit` beside it.
class AttackingUnitVisual : public Component {
public:
    static void Describe(Schema<AttackingUnitVisual>& schema);

    void ChangeAnimator(Ref<Animator> newAnimator) { animator = newAnimator; }

private:
    void OnCreate() override;

    Ref<Animator> animator;
};

}  // namespace game
