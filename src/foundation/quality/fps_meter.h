#pragma once

#include "engine/core/time.h"

namespace game {

/// The mean frame rate since its last reset.
struct FpsMeter {
    /// Real seconds. A longer frame is a hitch of loading, and says nothing of the device.
    static constexpr float kLongestFrame = 0.2f;
    static constexpr float kUnknownRate = 99.99f;

    void AddCurrentFrame() {
        const float seconds = engine::Time::RealDelta();
        if (seconds > kLongestFrame) return;
        PassedTime += seconds;
        ++FrameCount;
    }
    float AverageFps() const { return PassedTime > 0 ? float(FrameCount) / PassedTime : kUnknownRate; }
    void Reset() { *this = {}; }

    int FrameCount = 0;
    float PassedTime = 0;
};

}  // namespace game
