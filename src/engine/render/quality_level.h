#pragma once

#include <array>

namespace engine {

/// What the renderer spends on a frame.
struct QualityLevel {
    int shadowMapSize;  ///< 0 for no shadows.
    int shadowTaps;     ///< 1, or 4 for soft edges.
    int samples;        ///< Of anti-aliasing; 0 for none.
    bool bevels;
};

/// From the cheapest to the finest.
inline constexpr std::array kQualityLevels{
    QualityLevel{.shadowMapSize = 0, .shadowTaps = 0, .samples = 0, .bevels = false},
    QualityLevel{.shadowMapSize = 1024, .shadowTaps = 1, .samples = 0, .bevels = false},
    QualityLevel{.shadowMapSize = 1024, .shadowTaps = 1, .samples = 0, .bevels = true},
    QualityLevel{.shadowMapSize = 1536, .shadowTaps = 4, .samples = 4, .bevels = true},
};

}  // namespace engine
