#pragma once

#include <span>

#include "engine/animation/channel.h"
#include "engine/animation/keyframes.h"

namespace engine {

class SceneObject;

/// A call of a bindable operation at a moment of a clip.
struct ClipEvent {
    /// Calls the operation on the object, or on its nearest ancestor that has it. It is no error when none has.
    void Fire(SceneObject& player) const;
    /// Throws when no type has such an operation, or when the named object is missing.
    void Validate(const SceneObject& player) const;

    float time = 0;
    std::string object;  ///< Empty for the playing object itself.
    std::string operation;
};

/// Keyframed channels and events over a length of time. docs/animation.md tells how one is written.
class Clip {
public:
    struct Track {
        size_t channel = 0;
        glm::bvec4 parts{false};
        bool additive = false;
        Keyframes keys;
    };

    Clip() = default;
    /// Reads "length", "ease", "keys" and "events", and adds what it animates to `channels`. Throws `ContentError`.
    Clip(const Json& json, bool loops, std::vector<Channel>& channels);

    /// Seconds.
    float Length() const { return length; }
    std::span<const Track> Tracks() const { return tracks; }
    std::span<const ClipEvent> Events() const { return events; }

    /// Adds to `pose` the share `weight` of the way from `below` to the clip's values at `time`.
    void Mix(float time, float weight, const Pose& rest, const Pose& below, Pose& pose) const;
    /// Appends the events after the time `from`, up to and including `to`.
    void CollectEvents(float from, float to, std::vector<const ClipEvent*>& due) const;

private:
    void ReadTracks(const Json& json, bool loops, std::vector<Channel>& channels);
    void ReadEvents(const Json& json);

    float length = 0;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// Throws `ContentError` at a member of the object that is not among the known.
void AllowOnlyFields(const Json& json, std::initializer_list<std::string_view> known);

}  // namespace engine
