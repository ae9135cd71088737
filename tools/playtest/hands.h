#pragma once

#include "engine/ui/button.h"
#include "foundation/prelude.h"

namespace playtest {

using namespace game;

/// The only way in which the playtest acts on the game: one finger on the screen.
class Hands {
public:
    /// Holds the joystick toward a direction on the ground. On a ladder, +z is up.
    void Steer(Vec3 direction);
    /// Lets go of the joystick.
    void Rest();
    void Tap(Vec2 point);
    /// Taps the button if a finger can reach it and it has stopped moving, and says whether it can be reached.
    bool Press(Ref<Button> button);
    /// A person takes a moment after every tap.
    bool AreBusy() const { return Time::RealNow() < busyUntil; }
    /// Called before each tap, which may close what is on the screen.
    void SetBeforeTap(std::function<void()> call) { beforeTap = std::move(call); }

private:
    std::optional<Vec2> anchor;  ///< Where the finger that holds the joystick came down.
    int framesUnheard = 0;       ///< For which the joystick has not answered that finger.
    int attempts = 0;
    std::optional<Vec2> lastButtonPoint;
    float busyUntil = 0;
    std::function<void()> beforeTap;
};

/// The first button with that bound operation that a finger can reach, below a component of type `Owner`.
template <class Owner = Button>
Ref<Button> FindButton(std::string_view operation) {
    for (const Ref<Button>& button : FindComponents<Button>()) {
        const bool matches = button->OperationName() == operation && button->Object().GetComponentInParent<Owner>();
        if (matches && button->PressablePoint()) return button;
    }
    return nullptr;
}

}  // namespace playtest
