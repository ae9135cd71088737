#pragma once

#include "engine/animation/animator.h"
#include "foundation/prelude.h"

namespace engine {
class CharacterController;
}

namespace game {

/// Feeds a racer's animator.
class BridgeCharacterAnimatorController : public Component {
public:
    static constexpr std::string_view ANIM_KEY_MOVE = "Speed";
    static constexpr std::string_view FINISH_KEY = "Finish";

    static void Describe(Schema<BridgeCharacterAnimatorController>& schema);

    Ref<engine::Animator> Animator() const { return animator; }
    /// Takes the pose of a place on the podium; 0 is the winner's.
    void PlayFinish(int place) { animator->SetInteger(FINISH_KEY, place + 1); }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<engine::Animator> animator;

    Ref<CharacterController> characterController;
};

}  // namespace game
