/*
 * Plays the authored sound event on the game's shared UI receiver at each click, and relies on a
 * Button being on the same object when it starts.
 */
#include "foundation/sound/button_simple_sound.h"

#include "engine/ui/button.h"
#include "foundation/game.h"
#include "foundation/sound/sound_event_receiver.h"

namespace game {

REGISTER_TYPE(ButtonSimpleSound);

void ButtonSimpleSound::Describe(Schema<ButtonSimpleSound>& schema) {
    schema.Field("onClickSoundEvent", &ButtonSimpleSound::onClickSoundEvent);
}

void ButtonSimpleSound::OnStart() {
    GetComponent<Button>()->OnClick.Subscribe(this, [this] { Game::UiSoundEventReceiver().Play(onClickSoundEvent); });
}

}  // namespace game
