#pragma once

namespace engine {

/// Something that can vibrate.
class HapticsDevice {
public:
    virtual void PlayConstant(float amplitude, float frequency, float seconds) = 0;
    virtual void Stop() = 0;

protected:
    ~HapticsDevice() = default;
};

/// Without a device these do nothing.
namespace Haptics {

/// Amplitude and frequency are 0 to 1.
void PlayConstant(float amplitude, float frequency, float seconds);
void Stop();
/// Null detaches the device.
void SetDevice(HapticsDevice* device);

}  // namespace Haptics
}  // namespace engine
