#pragma once

#include "foundation/prelude.h"

namespace game {

class InGameControllerBase;
class PanelHider;
class VisibleFloatingJoystick;

/// Shows the joystick and lets it steer only while the level is being played.
class JoystickController : public Component {
public:
    static void Describe(Schema<JoystickController>& schema);

    bool JoystickAvailable() const { return joystickAvailable; }
    void SetJoystickAvailable(bool value);
    void UpdateJoystick();

private:
    void OnStart() override;

    Ref<VisibleFloatingJoystick> joystick;  ///< The scene's first, unless one is named.

    Ref<PanelHider> panelHider;
    Ref<InGameControllerBase> inGameController;
    bool joystickAvailable = true;
};

}  // namespace game
