#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The pace of a change. `In` starts slowly and `Out` ends slowly; `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    Step,  ///< Nothing until the very end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// The share of the way covered when the share `t` of the time has passed: exactly 0 up to 0, and 1 from 1 on.
float Eased(Ease ease, float t);

std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
