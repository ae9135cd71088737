/*
 * Draws the music, sound and vibration settings as sliding switches and flips them on request. The
 * player data is the one store of these settings: the block keeps no copy, and each change writes
 * the opposite value, then reads it back to draw the switch. All drawing goes through Slide, which
 * Snap cuts short for the first display and Toggled precedes with a sound.
 */
#include "interface/settings/settings_block.h"

#include "engine/animation/tween.h"
#include "foundation/game.h"
#include "foundation/player/player_data.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"

namespace game {
namespace {

GameSettings& Settings() {
    return Game::PlayerData().GameSettings();
}

}  // namespace

REGISTER_TYPE(SettingsBlock);

// Slide uses all five references without checking them, hence each is required.
void SettingsBlock::Switch::Describe(Schema<Switch>& schema) {
    schema.Field("knob", &Switch::knob).Required();
    schema.Field("onTransform", &Switch::onTransform).Required();
    schema.Field("offTransform", &Switch::offTransform).Required();
    schema.Field("activeIcon", &Switch::activeIcon).Required();
    schema.Field("inactiveIcon", &Switch::inactiveIcon).Required();
}

void SettingsBlock::Describe(Schema<SettingsBlock>& schema) {
    schema.Field("music", &SettingsBlock::music).Required();
    schema.Field("sfx", &SettingsBlock::sfx).Required();
    schema.Field("vibro", &SettingsBlock::vibro).Required();
    schema.Field("transitionTime", &SettingsBlock::transitionTime);
    schema.Field("onConfig", &SettingsBlock::onConfig);
    schema.Field("offConfig", &SettingsBlock::offConfig);
    schema.Field("activeColor", &SettingsBlock::activeColor);
    schema.Field("disabledColor", &SettingsBlock::disabledColor);
    schema.Operation("ChangeMusicState", &SettingsBlock::ChangeMusicState);
    schema.Operation("ChangeSFXState", &SettingsBlock::ChangeSFXState);
    schema.Operation("ChangeVibrationState", &SettingsBlock::ChangeVibrationState);
}

bool SettingsBlock::IsMusicActive() const {
    return Settings().IsMusicEnabled();
}

bool SettingsBlock::IsSFXActive() const {
    return Settings().IsSfxEnabled();
}

bool SettingsBlock::IsVibroActive() const {
    return Settings().IsVibroEnabled();
}

// Call this whenever the block comes into view, as the knobs are not told of changes made to the
// settings elsewhere.
void SettingsBlock::Activate() {
    Snap(music, IsMusicActive());
    Snap(sfx, IsSFXActive());
    Snap(vibro, IsVibroActive());
}

// The state is read anew after the write, so the switch shows what the settings now hold, not what
// was asked for.
void SettingsBlock::ChangeMusicState() {
    Settings().SetMusicEnabled(!IsMusicActive());
    Toggled(music, IsMusicActive());
}

void SettingsBlock::ChangeSFXState() {
    Settings().SetSfxEnabled(!IsSFXActive());
    Toggled(sfx, IsSFXActive());
}

void SettingsBlock::ChangeVibrationState() {
    Settings().SetVibroEnabled(!IsVibroActive());
    Toggled(vibro, IsVibroActive());
}

// The position is local, so the knob and its two rest marks must share a parent. The icons change
// at once, while the knob and its tint take `transitionTime`.
void SettingsBlock::Slide(const Switch& control, bool on) const {
    SceneObject& knob = control.knob->Object();
    const Vec3 rest = (on ? control.onTransform : control.offTransform)->LocalPosition();
    // The move is bound to the scene object and the tint to the image, so both targets have to be
    // cleared. Otherwise a quick second press would leave two tweens pulling the same knob in
    // opposite directions.
    Tweens::Kill(knob);
    Tweens::Kill(*control.knob);
    Tweens::LocalMove(knob, rest, transitionTime).RealTime();
    Tweens::Tint(*control.knob, on ? activeColor : disabledColor, transitionTime).RealTime();
    control.activeIcon->SetActive(on);
    control.inactiveIcon->SetActive(!on);
}

// Starts the usual slide and finishes both of its tweens at once, so the end state is the same as
// that of an animated change.
void SettingsBlock::Snap(const Switch& control, bool on) const {
    Slide(control, on);
    Tweens::Complete(control.knob->Object());
    Tweens::Complete(*control.knob);
}

// `on` is the new state, so the sound matches where the knob is heading.
void SettingsBlock::Toggled(const Switch& control, bool on) const {
    Game::UiSoundEventReceiver().Play(on ? onConfig : offConfig);
    Slide(control, on);
}

}  // namespace game
