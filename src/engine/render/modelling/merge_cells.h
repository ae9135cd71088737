#pragma once

#include <vector>

namespace engine {

/// A rectangle of grid cells that all hold `value`.
struct CellRun {
    int x, y, width, height;
    int value;
};

/// Covers the cells that are not 0 with few rectangles, each of one value. `cells` holds rows of `width`.
std::vector<CellRun> MergeCells(std::vector<int> cells, int width);

}  // namespace engine
