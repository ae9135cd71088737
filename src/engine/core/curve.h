#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A smooth function through authored points that never swings past them, and is constant outside them.
/// In content: [[time, value], ...] in rising time, or one number for a constant.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> keys) : keys(keys) {}
    explicit Curve(std::vector<Vec2> keys) : keys(std::move(keys)) {}

    /// 0 for a curve without points.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }

private:
    float SlopeAt(size_t index) const;

    std::vector<Vec2> keys;
};

}  // namespace engine
