/*
 * Turns a character's actions into a sound, a vibration or both. The controller's public methods
 * each choose a pair of events, and all of them go through its private Play, which leaves out
 * whichever is null. The helper offers two of these actions as named operations and hands them on
 * to the controller it refers to.
 */
#include "foundation/sound/character_sounds_controller.h"

namespace game {

REGISTER_TYPE(CharacterSoundsController);
REGISTER_TYPE(CharacterAnimationSoundsHelper);

void CharacterSoundsController::Describe(Schema<CharacterSoundsController>& schema) {
    schema.Field("soundsReceiver", &CharacterSoundsController::soundsReceiver);
    schema.Field("footStepsConfig", &CharacterSoundsController::footStepsConfig);
    schema.Field("itemSwingConfig", &CharacterSoundsController::itemSwingConfig);
    schema.Field("pickItemConfig", &CharacterSoundsController::pickItemConfig);
    schema.Field("dropItemConfig", &CharacterSoundsController::dropItemConfig);
    schema.Field("dropToTrashItemConfig", &CharacterSoundsController::dropToTrashItemConfig);
    schema.Field("toTrashVibroConfig", &CharacterSoundsController::toTrashVibroConfig);
    schema.Field("swingVibroConfig", &CharacterSoundsController::swingVibroConfig);
    schema.Field("pickVibroConfig", &CharacterSoundsController::pickVibroConfig);
    schema.Field("dropVibroConfig", &CharacterSoundsController::dropVibroConfig);
}

void CharacterSoundsController::OnCreate() {
    // A receiver set in the data wins over the one on this object. With neither, vibrations still
    // work.
    if (!soundsReceiver) soundsReceiver = GetComponent<SoundEventReceiver>();
}

void CharacterSoundsController::Play(const SoundEventConfig* sound, const VibrationEventConfig* vibration) {
    // The sound may be null, as it is for PlayVibroPickItem; the receiver ignores that, whereas a
    // vibration has to be tested here.
    if (soundsReceiver) soundsReceiver->Play(sound);
    if (vibration) vibration->Play();
}

void CharacterAnimationSoundsHelper::Describe(Schema<CharacterAnimationSoundsHelper>& schema) {
    schema.Field("soundsController", &CharacterAnimationSoundsHelper::soundsController);
    schema.Operation("PlayFootSteps", &CharacterAnimationSoundsHelper::PlayFootSteps);
    schema.Operation("PlayItemSwing", &CharacterAnimationSoundsHelper::PlayItemSwing);
}

void CharacterAnimationSoundsHelper::PlayFootSteps() {
    // The reference is optional, and a rig without it stays silent.
    if (soundsController) soundsController->PlayFootSteps();
}

void CharacterAnimationSoundsHelper::PlayItemSwing() {
    if (soundsController) soundsController->PlayItemSwing();
}

}  // namespace game
