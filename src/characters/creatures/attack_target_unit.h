#pragma once

#include "foundation/prelude.h"

namespace game {

class AttackingUnit;
class Durability;
class SoundEventConfig;
class VibrationEventConfig;

/// Something that an `AttackingUnit` strikes. By itself it wears down the `Durability` of its object, if any.
class AttackTargetUnit : public Component {
public:
    static void Describe(Schema<AttackTargetUnit>& schema);

    /// In order of creation, also those that are switched off.
    static const std::vector<Ref<AttackTargetUnit>>& AllTargetUnits();

    virtual void DoDamage(AttackingUnit& attacker, int damage);
    virtual bool IsAlife() const;

    Event<AttackingUnit&, AttackTargetUnit&> OnReceiveDamage;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// The sound and the vibration of a strike.
    void PlayHit() const;

private:
    const SoundEventConfig* hitConfig = nullptr;
    const VibrationEventConfig* vibroHitConfig = nullptr;

    Ref<Durability> durability;
};

}  // namespace game
