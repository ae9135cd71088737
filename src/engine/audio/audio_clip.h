#pragma once

#include "engine/content/asset.h"

namespace engine {

/// A sound that the build made from a recipe in `content/sounds`. Only a device ever holds its samples.
class AudioClip : public Asset {
public:
    static constexpr std::array kFolders{"sounds"};
    static constexpr std::array kExtensions{".wav"};

    /// Seconds.
    float Length() const { return length; }
    std::filesystem::path File() const;

private:
    void ReadBytes(std::string bytes) override;

    float length = 0;
};

}  // namespace engine
