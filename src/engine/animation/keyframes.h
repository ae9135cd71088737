#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/curve.h"

namespace engine {

class Json;

/// The course of one value over a clip.
class Keyframes {
public:
    struct Key {
        float time = 0;
        Vec4 value;
        std::optional<Ease> ease;  ///< Of the way to this key; smooth without one.
    };

    /// Reads a list of values, spread over `length`, or an object of values by time. Throws `ContentError`.
    static std::vector<Key> ReadKeys(const Json& json, float length, std::optional<Ease> ease);

    /// With `loops`, keys that end on the value they start with run smoothly over the seam.
    Keyframes(std::vector<Key> keys, bool loops);

    float Evaluate(float time, int part) const;

private:
    Curve SmoothCurve(int part, bool loops) const;

    std::vector<Key> keys;
    std::array<Curve, 4> smooth;
};

/// The seconds at the start of a key such as "0.4 OutBack"; "end" is `length`. Throws `ContentError` at `place`.
float ReadKeyTime(std::string_view key, float length, const Json& place);
/// Throws `ContentError` at `place` for an unknown name.
Ease ReadEase(std::string_view name, const Json& place);

}  // namespace engine
