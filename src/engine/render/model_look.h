#pragma once

#include <span>

#include "engine/core/color.h"

namespace engine {

struct Material;

/// How one copy of a model is dressed.
struct ModelLook {
    std::span<const Material* const> materials;  ///< By slot; a missing one is the model's own.
    Color tint;
    bool castsShadows = true;
};

}  // namespace engine
