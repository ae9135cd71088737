#pragma once

#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

class SoundEventConfig;

/// The sliding switches for music, sounds and vibration.
class SettingsBlock : public Component {
public:
    struct Switch {
        static void Describe(Schema<Switch>& schema);

        Ref<Image> knob;
        // Where the knob rests; siblings of it.
        Ref<SceneObject> onTransform;
        Ref<SceneObject> offTransform;
        Ref<SceneObject> activeIcon;
        Ref<SceneObject> inactiveIcon;
    };

    static void Describe(Schema<SettingsBlock>& schema);

    bool IsMusicActive() const;
    bool IsSFXActive() const;
    bool IsVibroActive() const;

    /// Shows the settings as they stand, without animation.
    void Activate();
    void ChangeMusicState();
    void ChangeSFXState();
    void ChangeVibrationState();

private:
    void Slide(const Switch& control, bool on) const;
    void Snap(const Switch& control, bool on) const;
    void Toggled(const Switch& control, bool on) const;

    Switch music;
    Switch sfx;
    Switch vibro;
    float transitionTime = 0.5f;  ///< Real seconds.
    const SoundEventConfig* onConfig = nullptr;
    const SoundEventConfig* offConfig = nullptr;
    Color activeColor;
    Color disabledColor;
};

}  // namespace game
