/*
 * Turns the engine's touches and its pointer into uniform snapshots, so callers can read either
 * through the same flags.
 */
#include "foundation/utilities/input_info.h"

namespace game {

InputInfo InputInfo::GetAnyFirst() {
    // Needs no check for an empty list, because GetAll returns at least one snapshot.
    return GetAll().front();
}

std::vector<InputInfo> InputInfo::GetTouches() {
    std::vector<InputInfo> touches;
    std::ranges::transform(Input::Touches(), std::back_inserter(touches), ConvertTouch);
    return touches;
}

std::vector<InputInfo> InputInfo::GetAll() {
    // The single element is a default snapshot with all flags false.
    return Input::Touches().empty() ? std::vector<InputInfo>(1) : GetTouches();
}

InputInfo InputInfo::GetPc() {
    return {.InputPosition = Vec3(Input::PointerPosition(), 0),
            .InputDounValue = Input::WasPointerPressed(),
            .InputUpValue = Input::WasPointerReleased(),
            .InputHoldValue = Input::IsPointerHeld()};
}

// A finger that has just landed counts as down but not yet as held; holding starts with the Moved
// or Stationary phase.
InputInfo InputInfo::ConvertTouch(const Touch& touch) {
    return {.Id = touch.fingerId,
            .InputPosition = Vec3(touch.position, 0),
            .InputDounValue = touch.phase == TouchPhase::Began,
            .InputUpValue = touch.IsLifted(),
            .InputHoldValue = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary};
}

}  // namespace game
