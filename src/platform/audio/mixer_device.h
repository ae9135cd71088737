#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace platform {

/// Opens the default sound output. Without one it logs a warning and gives null, and the game runs silent.
std::unique_ptr<engine::AudioDevice> OpenAudioDevice();

}  // namespace platform
