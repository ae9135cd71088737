/*
 * Seats a character's model on a mount's rig and, for the boat, animates how far it leans.
 * Activating parents the model to the anchor and shows the rig; the boat also drops any lean left
 * from before. From then on each update moves the current angle toward the one set through SetHeel
 * and passes it to the heel animator.
 */
#include "characters/animation/character_animator_module.h"

#include "engine/animation/animator.h"

namespace game {

REGISTER_TYPE(CharacterAnimatorModuleBase);
REGISTER_TYPE(CharacterAnimatorBoatModule);

void CharacterAnimatorModuleBase::Describe(Schema<CharacterAnimatorModuleBase>& schema) {
    schema.Field("mountedAnimator", &CharacterAnimatorModuleBase::mountedAnimator).Required();
    schema.Field("anchor", &CharacterAnimatorModuleBase::anchor).Required();
    schema.Field("animatorType", &CharacterAnimatorModuleBase::animatorType);
    schema.Field("layerOrder", &CharacterAnimatorModuleBase::layerOrder);
}

void CharacterAnimatorModuleBase::Activate(SceneObject& model) {
    model.SetParent(anchor, Keep::LocalPose);
    model.SetLocalPose(kZero, {}, model.LocalScale());
    Object().SetActive(true);
}

void CharacterAnimatorBoatModule::Describe(Schema<CharacterAnimatorBoatModule>& schema) {
    schema.Base<CharacterAnimatorModuleBase>();
    schema.Field("raiseSpeed", &CharacterAnimatorBoatModule::raiseSpeed);
    schema.Field("slowDownSpeed", &CharacterAnimatorBoatModule::slowDownSpeed);
    schema.Field("heelAnimator", &CharacterAnimatorBoatModule::heelAnimator).Required();
}

void CharacterAnimatorBoatModule::Activate(SceneObject& model) {
    CharacterAnimatorModuleBase::Activate(model);
    currentAngle = destinationAngle = 0;
    ShowHeel();
}

void CharacterAnimatorBoatModule::OnUpdate() {
    // The angles are compared along the target's sign, so one test serves both sides. With a
    // target of -30 and a current angle of -10, 10 < 30 counts as raising, and the angle falls by
    // 45 a second.
    const float side = destinationAngle < 0 ? -1 : 1;
    const bool raising = currentAngle * side < destinationAngle * side;
    currentAngle += side * (raising ? raiseSpeed : -slowDownSpeed) * Time::Delta();
    ShowHeel();
}

void CharacterAnimatorBoatModule::ShowHeel() const {
    // Maps -180 to 180 degrees onto 0 to 1: upright gives 0.5 and 90 gives 0.75.
    heelAnimator->SetFloat("Heel", (currentAngle / 180 + 1) * 0.5f);
}

}  // namespace game
