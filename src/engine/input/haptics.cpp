/*
 * Passes vibration calls on to the device attached to the running runtime. The device is borrowed,
 * so its owner must detach it before destroying it.
 */
#include "engine/input/haptics.h"

#include "engine/core/system.h"

namespace engine::Haptics {
namespace {

struct Attachment {
    HapticsDevice* device = nullptr;
};

}  // namespace

void PlayConstant(float amplitude, float frequency, float seconds) {
    if (HapticsDevice* device = PerRuntime<Attachment>().device) device->PlayConstant(amplitude, frequency, seconds);
}

void Stop() {
    if (HapticsDevice* device = PerRuntime<Attachment>().device) device->Stop();
}

void SetDevice(HapticsDevice* device) {
    PerRuntime<Attachment>().device = device;
}

}  // namespace engine::Haptics
