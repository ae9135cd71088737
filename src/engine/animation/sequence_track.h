#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A moment of a sequence that the game can find and jump to. The game derives its own kinds.
class SequenceMarker : public Trackable {
public:
    static void Describe(Schema<SequenceMarker>& schema);

    float time = 0;
};

/// A stretch of a sequence, in seconds: from `start` up to but not including `end`.
struct SequenceSpan {
    static void Describe(Schema<SequenceSpan>& schema);

    bool Contains(float time) const { return time >= start && time < end; }

    float start = 0;
    float end = std::numeric_limits<float>::infinity();
};

/// Something that a sequence drives on an object it is bound to. The game derives its own kinds.
class SequenceTrack : public Trackable {
public:
    /// Every frame of play.
    virtual void Evaluate(float time) = 0;
    virtual void OnPause() {}
    /// The sequence ended or was stopped: the track lets go of whatever it holds.
    virtual void OnStop() = 0;
};

/// Keeps an object active during its clips, and inactive outside them and after the sequence.
class ActivationTrack : public SequenceTrack {
public:
    static void Describe(Schema<ActivationTrack>& schema);

    void Evaluate(float time) override;
    void OnStop() override;

private:
    Ref<SceneObject> target;
    std::vector<SequenceSpan> clips;
};

}  // namespace engine
