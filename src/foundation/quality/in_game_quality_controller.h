#pragma once

#include "foundation/prelude.h"
#include "foundation/quality/fps_meter.h"

namespace game {

class InGameControllerBase;

/// Measures the frame rate while a level is played, and steps the quality down when it stays too low.
class InGameQualityController : public Component {
public:
    float CurrentFPS() const { return fpsMeter.AverageFps(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    bool CanMeasure() const;
    void LockFor(float realSeconds);

    Ref<InGameControllerBase> inGameController;
    FpsMeter fpsMeter;
    float changeLockTime = 0;  ///< The real time before which nothing is measured.
    bool applicationHasFocus = true;
};

}  // namespace game
