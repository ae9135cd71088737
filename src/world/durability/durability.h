#pragma once

#include "foundation/prelude.h"

namespace game {

/// The health of something that can be worn down.
class Durability : public Component {
public:
    /// Full before anything on its object asks.
    static constexpr int kExecutionOrder = -10;

    static void Describe(Schema<Durability>& schema);

    int MaxDurability() const { return maxDurability; }
    int CurrentDurability() const { return currentDurability; }
    void SetCurrentDurability(int value);
    /// What is left of the maximum, 0 to 1.
    float Share() const;

    Event<int> OnChangeDurability;  ///< With the new value.

private:
    void OnCreate() override { currentDurability = maxDurability; }

    int maxDurability = 100;
    int currentDurability = 0;
};

}  // namespace game
