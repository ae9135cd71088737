#pragma once

#include "foundation/prelude.h"

namespace game {

/// An authored vibration.
class VibrationEventConfig : public Asset {
public:
    static void Describe(Schema<VibrationEventConfig>& schema);

    /// Through the game's `SmartVibroController`.
    void Play() const;

    float force = 0.5f;      ///< From 0 to 1.
    float frequency = 0.1f;  ///< From 0 to 1.
    float time = 0.5f;       ///< Real seconds that it lasts, and holds off events of no higher priority.
    int priority = 0;
    float vibroDelay = 0;  ///< Real seconds before it starts.
};

}  // namespace game
