#pragma once

#include "engine/scene/component.h"

namespace engine {

class AnimatorController;

/// Plays a controller on its object and the objects below it. When disabled it stands still, and it starts again
/// from its first states.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    /// Jumps to the state in the first layer that has it. An unknown state is an error in the log.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Whether it is the current state of any layer.
    bool IsInState(std::string_view state) const;

    // A parameter that the controller lacks is ignored, and reads as 0: one driver serves rigs of any richness.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // For the `Validate` of a component that relies on this animator. They throw when something is missing.
    void RequireStates(std::initializer_list<std::string_view> states) const;
    void RequireParameters(std::initializer_list<std::string_view> names) const;
    void RequireEvents(std::initializer_list<std::string_view> operations) const;

private:
    class Driver;
    struct Playback;

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    /// Null without a controller.
    Playback* Player() const;
    void PlayFromStart(std::string state) { Play(state); }
    void Fire(std::string trigger) { SetTrigger(trigger); }
    void Enter(std::string_view state, float fade, float normalizedTime);
    void Step();
    void ShowPose();
    void ShowRest();
    void Bind();

    const AnimatorController* controller = nullptr;
    float speed = 1;
    bool realTime = false;

    mutable std::unique_ptr<Playback> playback;
    Ref<Animator> takenOverBy;
    bool isDriven = false;
};

}  // namespace engine
