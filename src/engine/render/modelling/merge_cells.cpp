/*
 * Scans the grid row by row and grows a rectangle from each cell not yet covered, first to the
 * right and then down, clearing what it takes.
 */
#include "engine/render/modelling/merge_cells.h"

#include <algorithm>
#include <span>

namespace engine {

std::vector<CellRun> MergeCells(std::vector<int> cells, int width) {
    const int height = width > 0 ? static_cast<int>(cells.size()) / width : 0;
    const auto rowOf = [&](const CellRun& run, int y) {
        return std::span(cells).subspan(y * width + run.x, run.width);
    };

    std::vector<CellRun> runs;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            CellRun run{x, y, 1, 1, cells[y * width + x]};
            if (run.value == 0) continue;
            while (x + run.width < width && cells[y * width + x + run.width] == run.value) ++run.width;
            // A row joins only if it matches over the run's whole width. Below a run of two, the
            // row 1 1 1 gives its first two cells and keeps the third for a later run.
            while (y + run.height < height && std::ranges::count(rowOf(run, y + run.height), run.value) == run.width) {
                ++run.height;
            }
            for (int row = y; row < y + run.height; ++row) std::ranges::fill(rowOf(run, row), 0);
            runs.push_back(run);
        }
    }
    return runs;
}

}  // namespace engine
