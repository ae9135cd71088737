#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One property of one object that clips animate. Whatever its type, its value travels as up to four numbers.
struct Channel {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    std::string object;  ///< A descendant's name or path; empty for the playing object itself.
    std::string property;
    Kind kind = Kind::Field;
    glm::bvec4 parts{false};  ///< Those that any clip animates; the others stay the game's.
    bool optional = false;    ///< The object may be absent.
};

/// A value for each channel of a list, in its order.
using Pose = std::vector<Vec4>;

}  // namespace engine
