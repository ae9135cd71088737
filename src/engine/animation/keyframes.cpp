/*
 * Reads the keys of one channel from JSON and gives the channel's value at a moment. Whatever its
 * type, a value is held as four floats, and each part is evaluated on its own. Keys with an ease
 * are interpolated pairwise; those without one follow curves that the constructor builds once
 * through all the keys.
 */
#include "engine/animation/keyframes.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/content/reader.h"

namespace engine {
namespace {

bool IsColor(const Json& json) {
    return json.IsText() || (json.IsList() && !json.Items().empty() && json.Items().front().IsText());
}

Vec4 ReadValue(const Json& json) {
    if (json.IsBool()) return Vec4(json.Bool() ? 1.0f : 0.0f);
    if (json.IsNumber()) return Vec4(Reader().Get<float>(json));
    if (IsColor(json)) {
        const auto color = Reader().Get<Color>(json);
        return {color.r, color.g, color.b, color.a};
    }
    const auto numbers = Reader().Get<std::vector<float>>(json);
    if (numbers.size() < 2 || numbers.size() > 4) json.FailExpecting("two to four numbers");
    Vec4 value;
    std::ranges::copy(numbers, &value.x);
    return value;
}

Keyframes::Key ReadKey(const Json& value, float time, std::optional<Ease> ease) {
    // A switch has no middle, so a boolean steps even when its key names another ease.
    return {time, ReadValue(value), value.IsBool() ? Ease::Step : ease};
}

}  // namespace

float ReadKeyTime(std::string_view key, float length, const Json& place) {
    key = key.substr(0, key.find(' '));
    if (key == "end") return length;
    float time = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), time);
    // Trailing characters are refused, and the negated comparison also turns away NaN, which
    // `from_chars` can read.
    if (error != std::errc() || end != key.end() || !(time >= 0)) place.Fail(fmt::format("\"{}\" is no time", key));
    return time;
}

Ease ReadEase(std::string_view name, const Json& place) {
    const std::optional<Ease> ease = EaseNamed(name);
    if (!ease) place.Fail(fmt::format("there is no ease \"{}\"", name));
    return *ease;
}

std::vector<Keyframes::Key> Keyframes::ReadKeys(const Json& json, float length, std::optional<Ease> ease) {
    std::vector<Key> keys;
    if (json.IsList()) {
        // Counting at least two values keeps a list of one from dividing by zero; its key lands at
        // 0. Three values over 2 seconds have two gaps and land at 0, 1 and 2.
        const auto gaps = static_cast<float>(std::max<size_t>(json.Items().size(), 2) - 1);
        for (const Json& value : json.Items()) {
            keys.push_back(ReadKey(value, length * (static_cast<float>(keys.size()) / gaps), ease));
        }
    } else {
        for (const auto& [key, value] : json.Members()) {
            const size_t space = key.find(' ');
            // The ease named in the key goes before the one passed in.
            const auto ownEase = space == key.npos ? ease : ReadEase(key.substr(space + 1), value);
            keys.push_back(ReadKey(value, ReadKeyTime(key, length, value), ownEase));
        }
    }
    if (keys.empty()) json.Fail("a channel needs a key");
    if (std::ranges::adjacent_find(keys, std::greater_equal(), &Key::time) != keys.end()) {
        json.Fail("the times of the keys must rise, within the clip's \"length\"");
    }
    return keys;
}

Keyframes::Keyframes(std::vector<Key> authored, bool loops) : keys(std::move(authored)) {
    for (int part = 0; part < 4; ++part) smooth[part] = SmoothCurve(part, loops);
}

Curve Keyframes::SmoothCurve(int part, bool loops) const {
    std::vector<Vec2> points;
    for (const Key& key : keys) points.emplace_back(key.time, key.value[part]);
    if (points.size() < 2) return Curve(std::move(points));

    // A point beyond each end sets the slope there: level, or that of the other end of the loop.
    const Vec2 first = points.front(), last = points.back(), period(last.x - first.x, 0);
    if (loops && first.y != last.y) return Curve(std::move(points));
    // Both points are computed before the insertion shifts the indices. Looping keys at 0, 1 and 2
    // with the values 0, 5 and 0 have a period of 2, so the neighbours across the seam are (-1, 5)
    // and (3, 5).
    const Vec2 before = (loops ? points[points.size() - 2] : first) - period;
    const Vec2 after = (loops ? points[1] : last) + period;
    points.insert(points.begin(), before);
    points.push_back(after);
    return Curve(std::move(points));
}

// Needs at least one key, in rising order of time. Before the first key and after the last, the
// nearest value holds.
float Keyframes::Evaluate(float time, int part) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value[part];
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value[part];
    if (!next->ease) return smooth[part].Evaluate(time);
    // The ease belongs to the key ahead. From 10 at 1 s to 20 at 3 s with InQuad, time 2 is half
    // the time but a quarter of the way: 12.5. The lerp is unclamped because Back and Elastic
    // leave the range from 0 to 1.
    const float share = Eased(*next->ease, InverseLerp(previous.time, next->time, time));
    return LerpUnclamped(previous.value[part], next->value[part], share);
}

}  // namespace engine
