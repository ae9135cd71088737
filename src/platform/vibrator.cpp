/*
 * Drives the first SDL haptic device, and offers itself to the engine only once its rumble is
 * ready.
 */
#include "platform/vibrator.h"

#include <SDL.h>

#include "engine/core/math.h"

namespace platform {

Vibrator::Vibrator() : motor(nullptr, SDL_HapticClose) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
    motor.reset(SDL_HapticOpen(0));
    if (motor && SDL_HapticRumbleInit(motor.get()) == 0) engine::Haptics::SetDevice(this);
}

Vibrator::~Vibrator() {
    engine::Haptics::SetDevice(nullptr);
    // The motor closes before its subsystem shuts down; left to the member's own destructor, it
    // would close afterwards.
    motor.reset();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibrator::PlayConstant(float amplitude, float /*frequency*/, float seconds) {
    SDL_HapticRumblePlay(motor.get(), engine::Clamp01(amplitude), std::max(0, engine::RoundToInt(seconds * 1000)));
}

void Vibrator::Stop() {
    SDL_HapticRumbleStop(motor.get());
}

}  // namespace platform
