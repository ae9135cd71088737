#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/pose_binding.h"
#include "engine/animation/sequence_track.h"

namespace engine {

/// Plays one authored sequence in game time: a clip on the objects below it, tracks bound to any object of the scene,
/// and markers. docs/animation.md tells how one is written.
class SequencePlayer : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    static void Describe(Schema<SequencePlayer>& schema);

    /// Goes on from the current time, which is 0 after a stop, and shows that moment at once.
    void Play();
    void Pause();
    /// Rewinds, and puts what the clip moved back at rest. A sequence that reaches its end keeps its last pose.
    void Stop();

    State PlayState() const { return state; }
    bool IsPlaying() const { return state == State::Playing; }
    float Duration() const { return timeline.clip.Length(); }
    float Time() const { return time; }
    /// The events that it jumps over are not called.
    void SetTime(float seconds);
    const std::vector<std::unique_ptr<SequenceMarker>>& Markers() const { return markers; }
    /// In authored order. A track may be bound to other objects while the sequence plays.
    const std::vector<std::unique_ptr<SequenceTrack>>& Tracks() const { return tracks; }

private:
    class Driver;

    struct Timeline {
        void Read(const Json& json, Reader& reader);

        std::vector<Channel> channels;
        Clip clip;
    };

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    void Step();
    /// Shows the moment and calls the events up to it.
    void MoveTo(float seconds);
    void End();

    Timeline timeline;
    std::vector<std::unique_ptr<SequenceTrack>> tracks;
    std::vector<std::unique_ptr<SequenceMarker>> markers;
    bool loop = false;
    bool playOnEnable = false;

    std::optional<PoseBinding> binding;
    State state = State::Stopped;
    float time = 0;
    bool hasShownTime = false;  ///< Whether the events at exactly `time` have been called.
};

}  // namespace engine
