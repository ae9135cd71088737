#pragma once

#include "engine/animation/animator_controller.h"

namespace engine {

class PoseBinding;

/// One state machine of a controller at play: its current state, and the earlier ones that are still fading out.
class LayerPlayer {
public:
    /// Starts in the layer's first state.
    LayerPlayer(const AnimatorController& controller, const AnimatorController::Layer& layer);

    const AnimatorController::State& Current() const { return layer->states[playing.back().state]; }
    /// Lengths of the current state played so far.
    float NormalizedTime() const { return playing.back().time; }

    void Enter(size_t state, float fade, float normalizedTime);
    /// Takes a transition that applies, moves time on, and appends the events that the current state passes.
    void Advance(float seconds, std::span<float> parameters, std::vector<const ClipEvent*>& due);
    /// Lays the layer over `pose`, of which `below` is a copy.
    void Mix(std::span<const float> parameters, PoseBinding& binding, const Pose& below, Pose& pose);

private:
    struct Playing {
        size_t state = 0;
        float time = 0;
        float weight = 1;
        bool hasAdvanced = false;
        bool hasPosed = false;
    };

    void TakeTransition(std::span<float> parameters);
    bool Applies(const AnimatorController::Transition& transition, std::span<const float> parameters) const;
    bool IsTrigger(const AnimatorController::Condition& condition) const;
    void AdvanceFade(float seconds);

    const AnimatorController* controller;
    const AnimatorController::Layer* layer;
    std::vector<Playing> playing;  ///< The current state last. The weights add up to 1.
    float fadeLeft = 0;            ///< Seconds.
};

}  // namespace engine
