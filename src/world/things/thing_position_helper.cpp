/*
 * Turns a slot index into a local offset in a layered pile, with two variants that lay the rows
 * along x.
 */
#include "world/things/thing_position_helper.h"

namespace game::ThingPositionHelper {

using engine::Vec3;

Vec3 OneDirectionPill(int index, float pileOffset, int xCount, int zCount) {
    // A count of zero would make the divisions below divide by zero.
    xCount = std::max(xCount, 1);
    zCount = std::max(zCount, 1);
    const int column = index % xCount;
    // Columns 0, 1, 2 land at 0, 1, -1. With 3 by 3, index 13 is column 1, row 1, layer 1, so (1,
    // 1, 1) times the offset.
    const int side = column % 2 == 1 ? (column + 1) / 2 : -column / 2;
    const int row = index / xCount % zCount;
    const int layer = index / (xCount * zCount);
    return Vec3(side, layer, row) * pileOffset;
}

Vec3 InDirectionPill(int index, float pileOffset, int xCount, int zCount) {
    const Vec3 slot = OneDirectionPill(index, pileOffset, xCount, zCount);
    return {pileOffset - slot.z, slot.y, slot.x};
}

Vec3 OutDirectionPill(int index, float pileOffset, int xCount, int zCount) {
    const Vec3 slot = OneDirectionPill(index, pileOffset, xCount, zCount);
    return {slot.z - pileOffset, slot.y, slot.x};
}

}  // namespace game::ThingPositionHelper
