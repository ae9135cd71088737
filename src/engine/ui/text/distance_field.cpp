/*
 * Computes exact distances to a shape's edge and averages them into a smaller picture. Two passes
 * of `LowerEnvelope`, down the columns and then along the rows, give squared distances in time
 * proportional to the pixels. `MakeDistanceField` does this once toward the inside and once toward
 * the outside, then joins both into one signed depth.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFar = 1e9f;
constexpr std::uint8_t kHalfCovered = 128;

/// Replaces each value of a line by the lowest of the parabolas `value[q] + (p - q)^2` rooted on that line.
void LowerEnvelope(float* line, int count, int stride) {
    struct Parabola {
        float root, height, from;
    };
    std::vector<Parabola> envelope;
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), line[i * stride], -kFar};
        // A pixel with no source yet has no parabola. If the whole line is like that, it stays at
        // `kFar`.
        if (next.height >= kFar) continue;
        while (!envelope.empty()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross. With equal heights at roots 2 and 6 this is (0 + 6 +
            // 2) / 2 = 4.
            next.from = ((next.height - last.height) / (next.root - last.root) + next.root + last.root) / 2;
            if (next.from > last.from) break;
            // The new one undercuts the last before that one's own stretch begins, so the last is
            // nowhere the lowest.
            envelope.pop_back();
        }
        envelope.push_back(next);
    }
    if (envelope.empty()) return;
    auto lowest = envelope.begin();
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<float>(i);
        while (lowest + 1 != envelope.end() && lowest[1].from < at) ++lowest;
        // Writing in place is possible because the envelope holds copies of the heights.
        line[i * stride] = lowest->height + (at - lowest->root) * (at - lowest->root);
    }
}

/// For each pixel, the squared distance to the nearest pixel inside (or outside) the shape.
std::vector<float> SquaredDistances(const ByteImage& coverage, bool toInside) {
    std::vector<float> distances(coverage.pixels.size());
    std::ranges::transform(coverage.pixels, distances.begin(),
                           [&](std::uint8_t pixel) { return (pixel >= kHalfCovered) == toInside ? 0 : kFar; });
    // The columns' results are the heights that the rows start from, which adds the two squared
    // offsets.
    for (int x = 0; x < coverage.width; ++x) LowerEnvelope(&distances[x], coverage.height, coverage.width);
    for (int y = 0; y < coverage.height; ++y) LowerEnvelope(&distances[y * coverage.width], coverage.width, 1);
    return distances;
}

}  // namespace

ByteImage MakeDistanceField(const ByteImage& coverage, int reduction, float range) {
    const std::vector<float> toInside = SquaredDistances(coverage, true);
    const std::vector<float> toOutside = SquaredDistances(coverage, false);
    ByteImage field{coverage.width / reduction, coverage.height / reduction, {}};
    std::vector<float> sums(field.width * field.height);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const int i = y * coverage.width + x;
            // The edge runs halfway between two pixel centres.
            const float depth = toInside[i] > 0 ? 0.5f - std::sqrt(toInside[i]) : std::sqrt(toOutside[i]) - 0.5f;
            // Sides must be multiples of `reduction`, or the leftover pixels would land in cells
            // that the field does not have.
            sums[y / reduction * field.width + x / reduction] += depth;
        }
    }
    // A cell sums `reduction` squared depths, each in source pixels. With a reduction of 3 and a
    // range of 4, nine depths of 12 make 108, which becomes 255; a sum of 0 becomes 128.
    const float sumAtRange = static_cast<float>(reduction * reduction * reduction) * range;
    for (const float sum : sums) {
        const float level = std::clamp(0.5f + 0.5f * sum / sumAtRange, 0.0f, 1.0f);
        field.pixels.push_back(static_cast<std::uint8_t>(std::lround(level * 255)));
    }
    return field;
}

}  // namespace engine
