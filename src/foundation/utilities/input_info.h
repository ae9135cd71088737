#pragma once

#include "engine/input/input.h"
#include "foundation/prelude.h"

namespace game {

/// A snapshot of one finger, or of the primary pointer.
struct InputInfo {
    /// The first touch; an empty snapshot when there is none.
    static InputInfo GetAnyFirst();
    static std::vector<InputInfo> GetTouches();
    /// The touches, or one empty snapshot when there are none.
    static std::vector<InputInfo> GetAll();
    static InputInfo GetPc();
    static InputInfo ConvertTouch(const Touch& touch);

    bool InputAnyValue() const { return InputDounValue || InputUpValue || InputHoldValue; }

    int Id = 0;
    Vec3 InputPosition;
    bool InputDounValue = false;  ///< Pressed in this frame.
    bool InputUpValue = false;    ///< Released or cancelled in this frame.
    bool InputHoldValue = false;
};

}  // namespace game
