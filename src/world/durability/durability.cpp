/*
 * Holds the current durability, announces changes to it and gives it as a share of the maximum.
 */
#include "world/durability/durability.h"

namespace game {

REGISTER_TYPE(Durability);

void Durability::Describe(Schema<Durability>& schema) {
    schema.Field("maxDurability", &Durability::maxDurability);
}

void Durability::SetCurrentDurability(int value) {
    if (value == currentDurability) return;
    // Stored before the event, because `DurabilityView` reads `Share()` in its handler and not the
    // value passed.
    currentDurability = value;
    OnChangeDurability.Invoke(value);
}

float Durability::Share() const {
    // A maximum of zero or less gives 0 instead of a division by zero.
    return maxDurability > 0 ? static_cast<float>(currentDurability) / static_cast<float>(maxDurability) : 0;
}

}  // namespace game
