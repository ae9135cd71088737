#pragma once

#include "foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {

enum class CharacterAnimatorType { PigMounted = 0, BoatMounted = 1 };
DESCRIBE_ENUM(CharacterAnimatorType, PigMounted, BoatMounted);

/// Something that a character can ride: a rig below the character, hidden until the character's model is seated on it.
class CharacterAnimatorModuleBase : public Component {
public:
    static void Describe(Schema<CharacterAnimatorModuleBase>& schema);

    Ref<engine::Animator> Animator() const { return mountedAnimator; }
    CharacterAnimatorType AnimatorType() const { return animatorType; }
    /// Of several mounts, the highest is shown.
    int LayerOrder() const { return layerOrder; }

    virtual void Activate(SceneObject& model);
    void Deactivate() { Object().SetActive(false); }

private:
    Ref<engine::Animator> mountedAnimator;
    Ref<SceneObject> anchor;
    CharacterAnimatorType animatorType = CharacterAnimatorType::PigMounted;
    int layerOrder = 0;
};

/// The boat, which leans into its turns.
class CharacterAnimatorBoatModule : public CharacterAnimatorModuleBase {
public:
    static void Describe(Schema<CharacterAnimatorBoatModule>& schema);

    void Activate(SceneObject& model) override;
    /// Degrees of turn to lean toward; positive is to the right.
    void SetHeel(float angle) { destinationAngle = angle; }

private:
    void OnUpdate() override;
    void ShowHeel() const;

    float raiseSpeed = 45;  ///< Degrees a second, into a turn.
    float slowDownSpeed = 20;
    Ref<engine::Animator> heelAnimator;

    float currentAngle = 0;
    float destinationAngle = 0;
};

}  // namespace game
