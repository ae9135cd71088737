#pragma once

#include "engine/core/math.h"

namespace game {

/// The scales of items and the spacings of piles.
namespace GlobalConstants::Things {

inline constexpr engine::Vec3 GROUND_SIZE{0.25f};
inline constexpr engine::Vec3 STOCK_SIZE{0.4f};
inline constexpr engine::Vec3 LITTLE_GROUND_SIZE{0.16f};
inline constexpr engine::Vec3 LITTLE_STOCK_SIZE{0.2f};
inline constexpr float STOCK_OFFSET = 0.44f;
inline constexpr float LITTLE_STOCK_OFFSET = 0.22f;

}  // namespace GlobalConstants::Things

/// The local offsets of a pile's slots. A row fills from its middle outward, then the next row, then the next layer.
namespace ThingPositionHelper {

/// Rows run toward +z.
engine::Vec3 OneDirectionPill(int index, float pileOffset, int xCount = 3, int zCount = 3);
/// Rows start one step along +x and run toward -x.
engine::Vec3 InDirectionPill(int index, float pileOffset, int xCount = 3, int zCount = 3);
/// Rows start one step along -x and run toward +x.
engine::Vec3 OutDirectionPill(int index, float pileOffset, int xCount = 3, int zCount = 3);

}  // namespace ThingPositionHelper
}  // namespace game
