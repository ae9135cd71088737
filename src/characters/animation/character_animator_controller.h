#pragma once

#include "characters/animation/character_animator_module.h"
#include "foundation/prelude.h"

namespace game {

class PlayerMovement;

/// Tells a character's animator how the character moves, and swaps the animator while it rides something.
class CharacterAnimatorController : public Component {
public:
    static constexpr std::string_view ANIM_KEY_MOVE = "Speed";

    static void Describe(Schema<CharacterAnimatorController>& schema);

    /// The one that is being driven.
    Ref<Animator> SelfAnimator() const { return activeAnimator ? activeAnimator : singleAnimator; }
    /// The mount that is shown; empty on foot.
    Ref<CharacterAnimatorModuleBase> ActiveModule() const;

    void SetMountedState(CharacterAnimatorType type);
    void RemoveMountedState(CharacterAnimatorType type);
    void ChangeActiveAnimator(Ref<Animator> animator);
    /// Lets the character's own animator start afresh in a moment.
    void ResetSingleAnimator();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Show(CharacterAnimatorModuleBase& module);
    Routine ReenableSingleAnimator();

    Ref<Animator> singleAnimator;  ///< The character's own, on its model.
    std::vector<Ref<CharacterAnimatorModuleBase>> animationModules;

    Ref<Animator> activeAnimator;
    Ref<PlayerMovement> movement;
    std::vector<Ref<CharacterAnimatorModuleBase>> activeAnimationModules;  ///< By layer order.
    RoutineHandle reenabling;
};

}  // namespace game
