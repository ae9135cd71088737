#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// Cuts the ground under the points into cells of about `groupSize` and gives the indexes of each cell's points.
/// A cell with few points joins the next one. There is always at least one group.
std::vector<std::vector<int>> SplitIntoRegrowthGroups(std::span<const engine::Vec3> points, float groupSize);

}  // namespace game
