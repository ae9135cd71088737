/*
 * Chooses which animator drives a character, and feeds it speed and climbing state in the late
 * update. Mounted modules are kept sorted by LayerOrder and the last in that order is shown;
 * SetMountedState and RemoveMountedState add and remove them by type. When none is left, the
 * character's own animator takes over after a short pause. The mining and attacking visuals, where
 * present, are told of each change.
 */
#include "characters/animation/character_animator_controller.h"

#include "characters/creatures/attacking_unit.h"
#include "characters/movement/player_movement.h"
#include "engine/animation/animator.h"
#include "world/mining/mining_unit_visual.h"

namespace game {
namespace {

constexpr float kRestartDelay = 0.25f;

using Modules = std::vector<Ref<CharacterAnimatorModuleBase>>;

Ref<CharacterAnimatorModuleBase> FindModule(const Modules& modules, CharacterAnimatorType type) {
    const auto found = std::ranges::find(modules, type, &CharacterAnimatorModuleBase::AnimatorType);
    return found == modules.end() ? nullptr : *found;
}

}  // namespace

REGISTER_TYPE(CharacterAnimatorController);

void CharacterAnimatorController::Describe(Schema<CharacterAnimatorController>& schema) {
    schema.Field("singleAnimator", &CharacterAnimatorController::singleAnimator).Required();
    schema.Field("animationModules", &CharacterAnimatorController::animationModules);
}

Ref<CharacterAnimatorModuleBase> CharacterAnimatorController::ActiveModule() const {
    return activeAnimationModules.empty() ? nullptr : activeAnimationModules.back();
}

void CharacterAnimatorController::SetMountedState(CharacterAnimatorType type) {
    if (animationModules.empty()) return;
    if (FindModule(activeAnimationModules, type))
        return Log::Error("Set already setted mounted type {}", EnumName(type));
    const Ref<CharacterAnimatorModuleBase> module = FindModule(animationModules, type);
    if (!module) return Log::Error("Module of type are null {}", EnumName(type));

    // A restart still pending from an earlier dismount would switch the character's own animator
    // on during the ride.
    reenabling.Stop();
    const Ref<CharacterAnimatorModuleBase> shown = ActiveModule();
    activeAnimationModules.push_back(module);
    // Equal layers keep their order of arrival, so the newer one ends up on top. A module of layer
    // 1 added while layer 2 is shown goes beneath it, and the display does not change.
    std::ranges::stable_sort(activeAnimationModules, {}, &CharacterAnimatorModuleBase::LayerOrder);
    if (ActiveModule() != module) return;
    if (shown) shown->Deactivate();
    Show(*module);
}

void CharacterAnimatorController::RemoveMountedState(CharacterAnimatorType type) {
    if (animationModules.empty()) return;
    const Ref<CharacterAnimatorModuleBase> module = FindModule(activeAnimationModules, type);
    if (!module) return Log::Error("Can't find module {}", EnumName(type));

    module->Deactivate();
    std::erase(activeAnimationModules, module);
    if (const Ref<CharacterAnimatorModuleBase> next = ActiveModule()) return Show(*next);

    ResetSingleAnimator();
    SceneObject& model = singleAnimator->Object();
    // The model goes back under the character with its local pose kept; the reset has cleared the
    // rotation, and the position is cleared next.
    model.SetParent(Object(), Keep::LocalPose);
    model.SetLocalPosition(kZero);
    ChangeActiveAnimator(singleAnimator);
}

void CharacterAnimatorController::Show(CharacterAnimatorModuleBase& module) {
    module.Activate(singleAnimator->Object());
    ChangeActiveAnimator(module.Animator());
}

void CharacterAnimatorController::ChangeActiveAnimator(Ref<Animator> animator) {
    if (const auto mining = GetComponent<MiningUnitVisual>()) mining->ChangeAnimator(animator);
    if (const auto attacking = GetComponent<AttackingUnitVisual>()) attacking->ChangeAnimator(animator);
    activeAnimator = animator;
    animator->SetEnabled(true);
}

void CharacterAnimatorController::ResetSingleAnimator() {
    singleAnimator->SetEnabled(false);
    singleAnimator->Object().SetLocalRotation({});
    // Only the latest reset may finish; an older one would enable the animator too early.
    reenabling.Stop();
    reenabling = StartRoutine(ReenableSingleAnimator());
}

Routine CharacterAnimatorController::ReenableSingleAnimator() {
    co_await EndOfFrame();
    // RemoveMountedState enables the animator again through ChangeActiveAnimator right after the
    // reset, so it is switched off a second time before the pause.
    singleAnimator->SetEnabled(false);
    co_await Seconds(kRestartDelay);
    singleAnimator->SetEnabled(true);
}

void CharacterAnimatorController::OnCreate() {
    movement = GetComponent<PlayerMovement>();
}

void CharacterAnimatorController::OnLateUpdate() {
    Animator& animator = *SelfAnimator();
    animator.SetFloat(ANIM_KEY_MOVE, Length(movement->Velocity()));
    animator.SetBool("Climb", movement->IsClimbing());
}

}  // namespace game
