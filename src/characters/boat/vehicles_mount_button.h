#pragma once

#include "foundation/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class BoatController;

/// The button that floats over a boat while the player is near it.
class VehiclesMountButton : public Component {
public:
    static void Describe(Schema<VehiclesMountButton>& schema);

    void Initialize(BoatController& boat);
    void Show();
    /// It can be pressed until it has faded.
    void Hide();
    void HideImmediatelly();
    void SetInteractable(bool value);
    void OnClick();

private:
    Ref<CanvasGroup> selfGroup;
    Ref<BoatController> boatController;
};

}  // namespace game
