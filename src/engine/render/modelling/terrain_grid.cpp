/*
 * Turns rows of characters into ground meshes, and into boxes that fill chosen cells. BuildChunk
 * hands a square of cells to a ChunkBuilder, which lays the tops, then the cliffs for four
 * directions, and gives its mesh away. Tops and Boxes both number the cells that may be joined and
 * let MergeCells find the rectangles. Cells are looked up through KindAt, beyond the chunk's edge
 * too, so shades and cliffs agree where chunks meet.
 */
#include "engine/render/modelling/terrain_grid.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/render/modelling/merge_cells.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using Cell = glm::ivec2;

/// What a colour is multiplied by where walls shut out all they can of the sky.
constexpr Color kOccluded{0.62f, 0.66f, 0.76f};
/// A wall of this height shades the ground at its foot as much as any.
constexpr float kTallWall = 0.8f;
/// Cliffs darken over this distance down from their edge.
constexpr float kCliffShadeDepth = 4;

Color32 Shaded(Color color, float brightness, float occlusion) {
    return Color32::From((color * Lerp(kWhite, kOccluded, occlusion) * brightness).WithAlpha(1));
}

class ChunkBuilder {
public:
    ChunkBuilder(const TerrainGrid& grid, Cell first, int size) : grid(grid), first(first), size(size) {}

    MeshData Build() && {
        AddTops();
        for (const Cell& outward : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
            for (int line = 0; line < size; ++line) AddCliffs(line, outward);
        }
        return std::move(mesh);
    }

private:
    /// The look of a cell's top. Neighbours with equal, even ones are merged.
    struct Top {
        const TerrainKind* kind;
        std::array<Color32, 4> corners;

        bool operator==(const Top&) const = default;
    };

    static constexpr std::array kCorners{Cell(0, 0), Cell(1, 0), Cell(1, 1), Cell(0, 1)};

    const TerrainKind* KindAt(Cell at) const { return grid.KindAt(at.x, at.y); }

    float Brightness(const TerrainKind& kind, Cell at) const {
        // The seed comes from the cell's place, so a cell looks the same however the grid is cut
        // into chunks. With a checker of 0.1 and no noise, cell (1, 2) gets 0.9.
        const float jitter = RandomGenerator(at.x * 7919 + at.y * 104729).Value();
        return 1 - kind.checker * float((at.x + at.y) & 1) - kind.noise * jitter;
    }

    /// How much the four cells round a grid point shade ground at `height`, 0 to 1.
    float Occlusion(Cell point, float height) const {
        float sum = 0;
        for (const Cell& corner : kCorners) {
            const TerrainKind* wall = KindAt(point - corner);
            if (wall && grid.BottomOf(*wall) <= height) sum += Clamp01((wall->height - height) / kTallWall);
        }
        // The shaded cell is one of the four and adds 0, so at most three count. The root lifts
        // slight shade: one tall wall gives sqrt(1/3) * 0.8, about 0.46, and three give 0.8.
        return std::sqrt(sum / 3) * 0.8f;
    }

    void AddTops() {
        std::vector<Top> tops;
        std::vector<int> cells(size * size);
        for (int index = 0; index < size * size; ++index) {
            const Cell at = first + Cell(index % size, index / size);
            Top top{KindAt(at)};
            if (!top.kind) continue;
            for (size_t i = 0; i < kCorners.size(); ++i) {
                top.corners[i] =
                    Shaded(top.kind->top, Brightness(*top.kind, at), Occlusion(at + kCorners[i], top.kind->height));
            }
            // An uneven top gets an entry of its own, because a merged quad would stretch the
            // shade of one cell's corners over the whole run.
            const bool isEven = std::ranges::count(top.corners, top.corners[0]) == 4;
            const auto same = isEven ? std::ranges::find(tops, top) : tops.end();
            // If none was found, this is the number of the entry appended next. Numbers start at
            // 1, as 0 marks a gap.
            cells[index] = static_cast<int>(same - tops.begin()) + 1;
            if (same == tops.end()) tops.push_back(top);
        }
        for (const CellRun& run : MergeCells(std::move(cells), size)) AddTop(run, tops[run.value - 1]);
    }

    void AddTop(const CellRun& run, const Top& top) {
        std::array<MeshVertex, 4> quad;
        for (size_t i = 0; i < quad.size(); ++i) {
            const Cell point = first + Cell(run.x, run.y) + kCorners[i] * Cell(run.width, run.height);
            quad[i] = {
                grid.Corner(point.x, top.kind->height, point.y), kUp, point, top.corners[i], 0, top.kind->topTexture};
        }
        // The quad is cut along the diagonal whose ends are alike, which keeps a dark corner round.
        const auto contrast = [&](size_t i) { return std::abs(quad[i].color.g - quad[i + 2].color.g); };
        // With greens of 100, 160, 160 and 160 the contrasts are 60 and 0, so the quad starts at
        // its second corner. The winding stays.
        if (contrast(0) > contrast(1)) std::ranges::rotate(quad, quad.begin() + 1);
        mesh.AddPolygon(quad);
    }

    /// The cliffs that look `outward` from one line of cells.
    void AddCliffs(int line, Cell outward) {
        const Cell along = glm::abs(Cell(outward.y, outward.x));
        const Cell start = first + glm::abs(outward) * line;
        const auto edgeAt = [&](int step) {
            return std::pair(KindAt(start + along * step), KindAt(start + along * step + outward));
        };
        // A run lasts while the kind and its neighbour both stay the same, since the cliff's top
        // and bottom depend on the two.
        for (int from = 0, to = 1; from < size; from = to++) {
            while (to < size && edgeAt(to) == edgeAt(from)) ++to;
            const auto [kind, neighbour] = edgeAt(from);
            if (!kind) continue;
            // Grid point n is the low side of cell n, so a cliff that looks towards +1 stands one
            // point further on.
            const Cell edge = start + glm::max(outward, 0);
            const Cliff cliff{*kind, edge + along * from, edge + along * to, Vec3(outward.x, 0, outward.y)};
            const float bottom = grid.BottomOf(*kind);
            // This is the part above the neighbour; the next call adds the part beneath it. A kind
            // from -3 to 2 beside one from 0 to 1 shows 1 to 2 and -3 to 0. Where nothing shows,
            // low reaches high and AddBand drops it.
            AddCliff(cliff, neighbour ? std::max(bottom, neighbour->height) : bottom, kind->height);
            if (neighbour) AddCliff(cliff, bottom, std::min(kind->height, grid.BottomOf(*neighbour)));
        }
    }

    struct Cliff {
        const TerrainKind& kind;
        Cell from;
        Cell to;
        Vec3 normal;
    };

    // The lip is measured from the kind's top, not from the face. With a height of 2 and a lip of
    // 0.25, a face from 0 to 2 changes colour at 1.75.
    void AddCliff(const Cliff& cliff, float low, float high) {
        const TerrainKind& kind = cliff.kind;
        const float lipEnd = kind.height - kind.lip;
        AddBand(cliff, std::max(low, lipEnd), high, kind.top, kind.topTexture);
        AddBand(cliff, low, std::min(high, lipEnd), kind.side.value_or(kind.top), kind.sideTexture);
    }

    void AddBand(const Cliff& cliff, float low, float high, Color color, const Texture* texture) {
        if (high <= low) return;
        const auto corner = [&](Cell point, float y) {
            // Counted from the kind's top, so shade and texture run on from the lip into the side.
            // 2 below the top, the occlusion is 0.5.
            const float depth = cliff.kind.height - y;
            return MeshVertex{grid.Corner(point.x, y, point.y),
                              cliff.normal,
                              Vec2(point.x + point.y, -depth / grid.cell),
                              Shaded(color, 1, depth / kCliffShadeDepth),
                              0,
                              texture};
        };
        mesh.AddPolygon(std::array{corner(cliff.from, low), corner(cliff.from, high), corner(cliff.to, high),
                                   corner(cliff.to, low)});
    }

    const TerrainGrid& grid;
    Cell first;
    int size;
    MeshData mesh;
};

}  // namespace

void TerrainKind::Describe(Schema<TerrainKind>& schema) {
    schema.Field("height", &TerrainKind::height);
    schema.Field("bottom", &TerrainKind::bottom);
    schema.Field("top", &TerrainKind::top);
    schema.Field("side", &TerrainKind::side);
    schema.Field("topTexture", &TerrainKind::topTexture);
    schema.Field("sideTexture", &TerrainKind::sideTexture);
    schema.Field("lip", &TerrainKind::lip);
    schema.Field("checker", &TerrainKind::checker);
    schema.Field("noise", &TerrainKind::noise);
    schema.Field("solid", &TerrainKind::solid);
    schema.Field("dry", &TerrainKind::dry);
}

void TerrainGrid::Describe(Schema<TerrainGrid>& schema) {
    schema.Field("cell", &TerrainGrid::cell);
    schema.Field("base", &TerrainGrid::base);
    schema.Field("legend", &TerrainGrid::legend).Required();
    schema.Field("rows", &TerrainGrid::rows).Required();
}

int TerrainGrid::Width() const {
    size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    return static_cast<int>(width);
}

const TerrainKind* TerrainGrid::KindAt(int x, int z) const {
    if (x < 0 || z < 0 || z >= Depth()) return nullptr;
    // The last row is nearest: of three rows, z = 0 reads rows[2] and z = 2 reads rows[0].
    const std::string_view row = rows[Depth() - 1 - z];
    if (x >= std::ssize(row)) return nullptr;
    const TerrainKind* kind = legend.Find(row.substr(x, 1));
    // The legend is asked first, so a space or a dot is a gap only while the legend does not
    // define it.
    if (!kind && row[x] != ' ' && row[x] != '.') {
        throw std::runtime_error(fmt::format("the terrain's '{}' is not in its legend", row[x]));
    }
    return kind;
}

std::vector<Bounds> TerrainGrid::Boxes(bool (*wanted)(const TerrainKind&)) const {
    const int width = Width();
    std::vector<Vec2> spans;
    std::vector<int> cells(width * Depth());
    for (int index = 0; index < std::ssize(cells); ++index) {
        const TerrainKind* kind = KindAt(index % width, index / width);
        if (!kind || !wanted(*kind)) continue;
        // Only the height range counts here, so cells of different kinds can share a box.
        const Vec2 span(BottomOf(*kind), kind->height);
        const auto same = std::ranges::find(spans, span);
        cells[index] = static_cast<int>(same - spans.begin()) + 1;
        if (same == spans.end()) spans.push_back(span);
    }

    std::vector<Bounds> boxes;
    for (const CellRun& run : MergeCells(std::move(cells), width)) {
        const Vec2 span = spans[run.value - 1];
        // The far corner is the low corner of the cell after the run: with a cell of 1, three
        // cells from x = 0 span -0.5 to 2.5.
        boxes.push_back({Corner(run.x, span[0], run.y), Corner(run.x + run.width, span[1], run.y + run.height)});
    }
    return boxes;
}

MeshData TerrainGrid::BuildChunk(int firstX, int firstZ, int size) const {
    return ChunkBuilder(*this, {firstX, firstZ}, size).Build();
}

}  // namespace engine
