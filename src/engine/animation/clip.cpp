/*
 * Reads animation clips and mixes them into poses. The constructor settles the length first, then
 * turns each entry of "keys" into a track and each call under "events" into an event. A track
 * refers to its channel by index in a list that the caller passes in and can share between clips,
 * and a pose has its values in that same order. `Mix` and `CollectEvents` change nothing in the
 * clip, so the caller keeps the time.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include "engine/scene/bound_operation.h"

namespace engine {
namespace {

/// Splits "object:name"; the object is empty when there is no colon.
std::pair<std::string_view, std::string_view> SplitAddress(std::string_view address) {
    const size_t colon = address.rfind(':');
    if (colon == address.npos) return {{}, address};
    return {address.substr(0, colon), address.substr(colon + 1)};
}

bool TakePrefix(std::string_view& text, char prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes a last ".x" or ".a" off the property; all parts when it has none.
glm::bvec4 TakeParts(std::string_view& property) {
    // The names are two runs of four, so the index modulo 4 gives the part: "a" is at 7 and gives
    // 3, the same as "w".
    constexpr std::string_view kPartNames = "xyzwrgba";
    if (property.size() < 3 || property[property.size() - 2] != '.') return glm::bvec4(true);
    const size_t index = kPartNames.find(property.back());
    if (index == kPartNames.npos) return glm::bvec4(true);
    property.remove_suffix(2);
    glm::bvec4 parts(false);
    parts[static_cast<int>(index % 4)] = true;
    return parts;
}

Channel::Kind KindOf(std::string_view property, const Json& place) {
    if (property == "position") return Channel::Kind::Position;
    if (property == "rotation") return Channel::Kind::Rotation;
    if (property == "scale") return Channel::Kind::Scale;
    if (property == "active") return Channel::Kind::Active;
    // The part suffix is already gone here, so a field must still contain a dot of its own.
    if (property.find('.') == property.npos) place.Fail(fmt::format("there is no property \"{}\"", property));
    return Channel::Kind::Field;
}

size_t FindOrAdd(std::vector<Channel>& channels, const Channel& wanted) {
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].object != wanted.object || channels[i].property != wanted.property) continue;
        // Tracks for "position.x" and "position.y" of one object end up in one channel with both
        // parts set.
        channels[i].parts = channels[i].parts || wanted.parts;
        return i;
    }
    channels.push_back(wanted);
    return channels.size() - 1;
}

float LastTimeOf(const Json& byTime) {
    float last = 0;
    if (!byTime.IsObject()) return last;
    for (const auto& [key, value] : byTime.Members()) last = std::max(last, ReadKeyTime(key, 0, value));
    return last;
}

// An authored length wins. Otherwise the clip ends at its last event or key: events up to 0.4 and
// keys up to 1.2 give 1.2.
float ReadLength(const Json& clip) {
    if (const Json* length = clip.Find("length")) {
        if (length->Number() < 0) length->FailExpecting("seconds");
        return static_cast<float>(length->Number());
    }
    const Json* events = clip.Find("events");
    float last = events ? LastTimeOf(*events) : 0;
    if (const Json* keys = clip.Find("keys")) {
        for (const Json::Member& channel : keys->Members()) last = std::max(last, LastTimeOf(channel.value));
    }
    return last;
}

}  // namespace

void AllowOnlyFields(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : json.Members()) {
        if (std::ranges::find(known, key) == known.end()) value.Fail(fmt::format("unknown field \"{}\"", key));
    }
}

void ClipEvent::Fire(SceneObject& player) const {
    // The operation climbs from the receiver through its parents until one accepts it; when none
    // does, the call ends silently.
    Ref<SceneObject> receiver = object.empty() ? Ref(player) : player.Resolve(object);
    while (receiver && !SendOperation(*receiver, operation)) receiver = receiver->Parent();
}

void ClipEvent::Validate(const SceneObject& player) const {
    const auto hasIt = [this](const TypeInfo* type) { return type->FindOperation(operation) != nullptr; };
    if (std::ranges::none_of(TypeRegistry::All(), hasIt)) {
        throw ContentError(fmt::format("an animation calls \"{}\", which no component offers", operation));
    }
    // Calls that start at the player or above it are checked no further, since a parent may answer
    // them.
    if (object.empty() || object.starts_with("..")) return;
    const Ref<SceneObject> receiver = player.Resolve(object);
    if (!receiver || !HasOperation(*receiver, operation)) {
        throw ContentError(fmt::format("an animation calls \"{}:{}\", which is not there", object, operation));
    }
}

Clip::Clip(const Json& json, bool loops, std::vector<Channel>& channels) : length(ReadLength(json)) {
    if (json.Find("keys")) ReadTracks(json, loops, channels);
    if (const Json* authored = json.Find("events")) ReadEvents(*authored);
}

void Clip::ReadTracks(const Json& json, bool loops, std::vector<Channel>& channels) {
    std::optional<Ease> ease;
    if (const Json* name = json.Find("ease")) ease = ReadEase(name->Text(), *name);

    for (const auto& [key, keys] : json.At("keys").Members()) {
        std::string_view address = key;
        // The prefixes come off from the outside in: "?+Hand:position.y" is optional, additive,
        // and animates part y of the position of Hand.
        const bool optional = TakePrefix(address, '?');
        auto [object, property] = SplitAddress(address);
        const bool additive = TakePrefix(property, '+') || TakePrefix(object, '+');
        const glm::bvec4 parts = TakeParts(property);
        const Channel channel{std::string(object), std::string(property), KindOf(property, keys), parts, optional};
        tracks.push_back(
            {FindOrAdd(channels, channel), parts, additive, Keyframes(Keyframes::ReadKeys(keys, length, ease), loops)});
    }
}

void Clip::ReadEvents(const Json& json) {
    for (const auto& [key, calls] : json.Members()) {
        const float time = ReadKeyTime(key, length, calls);
        if (time > length) calls.Fail("the event lies beyond the end of its clip");
        for (const Json& call : calls.IsList() ? std::span(calls.Items()) : std::span(&calls, 1)) {
            const auto [object, operation] = SplitAddress(call.Text());
            events.push_back({time, std::string(object), std::string(operation)});
        }
    }
    // A stable sort keeps events of the same time in the order in which they were read.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void Clip::Mix(float time, float weight, const Pose& rest, const Pose& below, Pose& pose) const {
    for (const Track& track : tracks) {
        for (int part = 0; part < 4; ++part) {
            if (!track.parts[part]) continue;
            const float value = track.keys.Evaluate(time, part) + (track.additive ? rest[track.channel][part] : 0);
            float& mixed = pose[track.channel][part];
            // `pose` must start as a copy of `below`, so that several weighted clips add up to a
            // blend. Over 2, the values 4 at 0.25 and 6 at 0.75 give 2 + 0.5 + 3 = 5.5. Full
            // weight sets the value outright.
            mixed = weight == 1 ? value : mixed + (value - below[track.channel][part]) * weight;
        }
    }
}

void Clip::CollectEvents(float from, float to, std::vector<const ClipEvent*>& due) const {
    for (const ClipEvent& event : events) {
        // Leaving out `from` and including `to` makes adjoining spans hand out an event once: one
        // at 0.5 belongs to 0 to 0.5, not to 0.5 to 1. The pointers lead into this clip's own
        // list.
        if (event.time > from && event.time <= to) due.push_back(&event);
    }
}

}  // namespace engine
