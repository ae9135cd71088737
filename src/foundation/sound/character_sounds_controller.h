#pragma once

#include "foundation/haptics/vibration_event_config.h"
#include "foundation/sound/sound_event_receiver.h"

namespace game {

/// The sounds and haptics of one character. Any event may be left out; only the player should have haptics.
class CharacterSoundsController : public Component {
public:
    static void Describe(Schema<CharacterSoundsController>& schema);

    void PlayFootSteps() { Play(footStepsConfig, nullptr); }
    void PlayPickItem() { Play(pickItemConfig, nullptr); }
    void PlayVibroPickItem() { Play(nullptr, pickVibroConfig); }
    void PlayItemSwing() { Play(itemSwingConfig, swingVibroConfig); }
    void PlayDropItem() { Play(dropItemConfig, dropVibroConfig); }
    void PlayDropToTrash() { Play(dropToTrashItemConfig, toTrashVibroConfig); }
    /// The sound of a mining hit.
    void PlayBrickConfig(const SoundEventConfig* hitSound) { Play(hitSound, nullptr); }

private:
    void OnCreate() override;
    void Play(const SoundEventConfig* sound, const VibrationEventConfig* vibration);

    Ref<SoundEventReceiver> soundsReceiver;  ///< By default the one on this object.
    const SoundEventConfig* footStepsConfig = nullptr;
    const SoundEventConfig* itemSwingConfig = nullptr;
    const SoundEventConfig* pickItemConfig = nullptr;
    const SoundEventConfig* dropItemConfig = nullptr;
    const SoundEventConfig* dropToTrashItemConfig = nullptr;
    const VibrationEventConfig* toTrashVibroConfig = nullptr;
    const VibrationEventConfig* swingVibroConfig = nullptr;
    const VibrationEventConfig* pickVibroConfig = nullptr;
    const VibrationEventConfig* dropVibroConfig = nullptr;
};

/// Passes the animation events of a rig on to its character.
class CharacterAnimationSoundsHelper : public Component {
public:
    static void Describe(Schema<CharacterAnimationSoundsHelper>& schema);

    void PlayFootSteps();
    void PlayItemSwing();

private:
    Ref<CharacterSoundsController> soundsController;
};

}  // namespace game
