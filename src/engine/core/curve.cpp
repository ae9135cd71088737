/*
 * Evaluates a cubic between the two points around the given time, shaped by the slope at each of
 * them.
 */
#include "engine/core/curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Negated so that a NaN takes this exit too.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // `time` lies before the last point here, so the search ends in range.
    size_t next = 1;
    while (keys[next].x < time) ++next;
    const Vec2 from = keys[next - 1], span = keys[next] - from;
    const float t = (time - from.x) / span.x;
    const float bend = (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t) * span.x;
    return from.y + span.y * t * t * (3 - 2 * t) + bend * t * (1 - t);
}

float Curve::SlopeAt(size_t index) const {
    const auto chord = [this](size_t from) {
        const Vec2 span = keys[from + 1] - keys[from];
        return span.y / span.x;
    };
    if (index == 0) return chord(0);
    if (index == keys.size() - 1) return chord(index - 1);
    // The harmonic mean keeps the curve between its points.
    const float before = chord(index - 1), after = chord(index);
    // Chords 1 and 3 give 1.5; a flat or turning point gets 0, which also rules out a zero sum.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace engine
