/*
 * Keeps a list of the targets that exist, which attackers search, and passes each strike to the
 * object's Durability and to the listeners of OnReceiveDamage. Targets join on creation and leave
 * on destruction, so a derived class that overrides either hook must call the base version.
 */
#include "characters/creatures/attack_target_unit.h"

#include "foundation/game.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/haptics/vibration_event_config.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "world/durability/durability.h"

namespace game {
namespace {

struct Targets {
    std::vector<Ref<AttackTargetUnit>> all;
};

}  // namespace

REGISTER_TYPE(AttackTargetUnit);

void AttackTargetUnit::Describe(Schema<AttackTargetUnit>& schema) {
    schema.Field("hitConfig", &AttackTargetUnit::hitConfig);
    schema.Field("vibroHitConfig", &AttackTargetUnit::vibroHitConfig);
}

const std::vector<Ref<AttackTargetUnit>>& AttackTargetUnit::AllTargetUnits() {
    return PerRuntime<Targets>().all;
}

void AttackTargetUnit::DoDamage(AttackingUnit& attacker, int damage) {
    // Durability drops before the event, so listeners see the new value. The event also fires
    // without a Durability.
    if (durability) durability->SetCurrentDurability(durability->CurrentDurability() - damage);
    OnReceiveDamage.Invoke(attacker, *this);
}

bool AttackTargetUnit::IsAlife() const {
    // A target without Durability counts as alive however often it is struck.
    return !durability || durability->CurrentDurability() > 0;
}

void AttackTargetUnit::OnCreate() {
    durability = GetComponent<Durability>();
    PerRuntime<Targets>().all.emplace_back(this);
}

void AttackTargetUnit::OnDestroy() {
    std::erase(PerRuntime<Targets>().all, Ref(this));
}

void AttackTargetUnit::PlayHit() const {
    // DoDamage doesn't call this; derived classes choose when a strike is heard and felt.
    Game::GlobalSoundEventReceiver().Play(hitConfig);
    Game::SmartVibroController().Play(vibroHitConfig);
}

}  // namespace game
