#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// One byte for each pixel, row by row.
struct ByteImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Shrinks a coverage picture by `reduction` into a signed distance field: 128 on the shape's edge, 255 at `range`
/// reduced pixels inside it and 0 as far outside. The picture's sides must be multiples of `reduction`.
ByteImage MakeDistanceField(const ByteImage& coverage, int reduction, float range);

}  // namespace engine
