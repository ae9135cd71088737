/*
 * Applies one arithmetic operation to the stack of a racer that enters the trigger, and then
 * removes the gate. OnCreate writes the sign and the operand on the label and subscribes to the
 * trigger. OnRacerEnter turns the racer's item count into a signed change through ChangeFor and
 * hands it to AddThings or RemoveThings. A racer with an empty stack passes without using the gate
 * up.
 */
#include "bridge_race/bridges/gate_controller.h"

#include "bridge_race/racer_color.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_label.h"
#include "foundation/sound/sound_event_receiver.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"
#include "world/triggers/trigger_relay.h"

namespace game {
namespace {

// The order must follow the values of GateOperation, since the label picks its sign with the enum
// as index.
constexpr std::string_view kSigns = "+-*/";  ///< By operation.
constexpr float kVanishTime = 0.5f;

}  // namespace

REGISTER_TYPE(GateController);

void GateController::Describe(Schema<GateController>& schema) {
    schema.Field("currentOperation", &GateController::currentOperation);
    schema.Field("variable", &GateController::variable);
    schema.Field("trigger", &GateController::trigger).Required();
    schema.Field("textOfAktion", &GateController::textOfAktion).Required();
    schema.Field("targeTransform", &GateController::targeTransform);
    schema.Field("soundConfig", &GateController::soundConfig);
}

void GateController::OnCreate() {
    if (!targeTransform) targeTransform = Object();
    textOfAktion->SetText(fmt::format("{}{}", kSigns[static_cast<size_t>(currentOperation)], variable));
    TriggerRelay::Of(*trigger).OnEnter.Subscribe(this, [this](TriggerRelay&, Collider& other) { OnRacerEnter(other); });
}

int GateController::ChangeFor(int count) const {
    // An operand of zero or less makes the gate neutral, and keeps the division below away from
    // zero.
    if (variable <= 0) return 0;
    switch (currentOperation) {
        case Operation::ToAdd: return variable;
        // Capped at the stack: 5 items and an operand of 8 give -5, so RemoveThings is not asked
        // for more than there is.
        case Operation::ToSubtract: return -std::min(count, variable);
        // One less than the factor gives the gain alone: 10 items times 3 is 10 * 2 = 20 more.
        case Operation::Multiply: return TruncateToInt(count * (variable - 1.0));
        // The quotient is cut to a whole number: 7 items by 2 leave 3, a change of -4, and 2 items
        // by 3 leave none.
        case Operation::Divide: return count / variable - count;
    }
    return 0;
}

void GateController::OnRacerEnter(Collider& other) {
    const auto racer = other.GetComponent<BackPackController>();
    if (!racer || racer->IsEmpty() || alreadyUsed) return;
    alreadyUsed = true;
    const int change = ChangeFor(racer->Count());
    if (change > 0) {
        AddThings(*racer, change);
    } else {
        // A change of 0 also comes here, and takes nothing; the gate is used up all the same.
        RemoveThings(*racer, -change);
    }
    if (const auto sounds = racer->GetComponent<SoundEventReceiver>()) sounds->Play(soundConfig);
    Destroy(Object());
}

void GateController::AddThings(BackPackController& racer, int count) const {
    const ThingConfig* color = RacerColor(racer);
    // A racer without a color gains nothing, and what exceeds its room is dropped.
    for (int i = 0; color && i < count && racer.CanAddThing(color); ++i) {
        racer.AddThing(color->CrateOne(targeTransform->Position()), false);
    }
}

void GateController::RemoveThings(BackPackController& racer, int count) const {
    const auto flights = FindComponent<ThingsPositionManager>();
    const Flight away{.localPosition = targeTransform->Position(), .localScale = kZero, .customFlyTime = kVanishTime};
    for (int i = 0; i < count; ++i) {
        const ThingPtr thing = racer.GetThing(nullptr);
        flights->MoveToNewOwner(thing, nullptr, away);
        // Set to the flight time, so that an item lasts just until it has shrunk away at
        // targeTransform.
        thing->Destroy(kVanishTime);
    }
}

}  // namespace game
