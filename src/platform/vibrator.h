#pragma once

#include <memory>

#include "engine/input/haptics.h"

struct _SDL_Haptic;

namespace platform {

/// The engine's haptics device for as long as it lives, where the machine has something that rumbles.
class Vibrator final : private engine::HapticsDevice {
public:
    Vibrator();
    ~Vibrator();

private:
    /// A rumble motor has one speed, so the frequency is lost on it.
    void PlayConstant(float amplitude, float frequency, float seconds) override;
    void Stop() override;

    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> motor;
};

}  // namespace platform
