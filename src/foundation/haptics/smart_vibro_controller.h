#pragma once

#include "foundation/haptics/vibration_event_config.h"

namespace game {

/// Runs the routines of the `SmartVibroController`, which is no component.
class SmartVibroHelper : public Component {};

/// Plays haptic events, so that frequent small ones do not cut off a stronger one that is still running.
class SmartVibroController {
public:
    SmartVibroController();

    /// Does nothing for null, with vibration switched off, or while an event of no lower priority holds its lock.
    void Play(const VibrationEventConfig* config);

private:
    Ref<SmartVibroHelper> helper;
    float lockTime = 0;  ///< Real time.
    int lastPriority = 0;
};

}  // namespace game
