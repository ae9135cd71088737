/*
 * Stores the sound switches and announces each set, and fills in the vibration switch from the
 * remote config.
 */
#include "foundation/player/game_settings.h"

#include "interface/sdk/orvane.h"

namespace game {

void GameSettings::SetMusicEnabled(bool value) {
    isMusicEnabled.SetValue(value);
    OnSoundSettingsChanged.Invoke();
}

void GameSettings::SetSfxEnabled(bool value) {
    isSfxEnabled.SetValue(value);
    OnSoundSettingsChanged.Invoke();
}

void GameSettings::OnOrvaneInitialized() {
    // A default of 0 equals the initial false, so SetValue stores nothing and the next call asks
    // the config again; any other number is stored as true and sticks.
    if (!isVibroEnabled.HasSavedValue()) SetVibroEnabled(Orvane::gameConfig().vibroDefaultValue != 0);
}

}  // namespace game
