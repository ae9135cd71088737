#pragma once

#include "foundation/prefs/pref_value.h"
#include "foundation/prelude.h"

namespace game {

/// The player's music, sound and vibration switches, each stored as soon as it changes.
class GameSettings {
public:
    bool IsMusicEnabled() const { return isMusicEnabled.Value(); }
    void SetMusicEnabled(bool value);
    bool IsSfxEnabled() const { return isSfxEnabled.Value(); }
    void SetSfxEnabled(bool value);
    bool IsVibroEnabled() const { return isVibroEnabled.Value(); }
    void SetVibroEnabled(bool value) { isVibroEnabled.SetValue(value); }

    /// Applies the remote vibration default, unless the player has a choice stored.
    void OnOrvaneInitialized();

    Event<> OnSoundSettingsChanged;  ///< Whenever the music or sound switch is set, even to the value it had.

private:
    static constexpr char SETTINGS_SAVE_MUSIC[] = "MSCENBLDPRFSVL";
    static constexpr char SETTINGS_SAVE_SFX[] = "SFXENBLDPRFSVL";
    static constexpr char SETTINGS_SAVE_VIBRO[] = "VIBROENBLDPRFSVL";

    PrefBoolValue isMusicEnabled{SETTINGS_SAVE_MUSIC, true};
    PrefBoolValue isSfxEnabled{SETTINGS_SAVE_SFX, true};
    PrefBoolValue isVibroEnabled{SETTINGS_SAVE_VIBRO, false};
};

}  // namespace game
