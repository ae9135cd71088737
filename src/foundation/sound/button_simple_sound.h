#pragma once

#include "foundation/sound/sound_event_config.h"

namespace game {

/// Gives the button on its object a click.
class ButtonSimpleSound : public Component {
public:
    static void Describe(Schema<ButtonSimpleSound>& schema);

private:
    void OnStart() override;

    const SoundEventConfig* onClickSoundEvent = nullptr;
};

}  // namespace game
