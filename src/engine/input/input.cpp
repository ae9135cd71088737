/*
 * Turns finger and key events that arrive at any moment into one steady picture per frame. The
 * platform's calls only change queues; BeginFrame ages the touches of the last frame, runs the
 * queued events through Apply and puts back those that must wait. The queries read the result, so
 * their answers hold until the next BeginFrame.
 */
#include "engine/input/input.h"

#include <string>
#include <utility>

#include "engine/core/ordered.h"
#include "engine/core/system.h"

namespace engine {
namespace {

constexpr float kAxisUnitsPerPixel = 0.1f;

struct FingerEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

struct InputState {
    /// False when the event must wait for the next frame, so that no beginning or end goes unseen.
    bool Apply(const FingerEvent& event) {
        const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // Other events of an unknown finger are dropped, yet count as handled, or they would
            // wait in the queue for ever.
            if (event.phase == TouchPhase::Began) touches.push_back({event.fingerId, event.phase, event.position});
            return true;
        }
        if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
        if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
            // A drag that a slow frame takes whole, lift and all, is seen held where it went for a frame first, so
            // that a joystick steers by it.
            if (event.phase == TouchPhase::Ended && touch->phase == TouchPhase::Moved &&
                !movedFingers.contains(touch->fingerId)) {
                return false;
            }
            touch->phase = event.phase;
        } else if (event.position != touch->position) {
            touch->phase = TouchPhase::Moved;
            // Moves within a frame add up: from x = 10 to 14 and then 20 gives a delta of 4 + 6 =
            // 10.
            touch->delta += event.position - std::exchange(touch->position, event.position);
        }
        return true;
    }

    std::vector<FingerEvent> queue;
    std::vector<Touch> touches;
    OrderedSet<int> movedFingers;  ///< Of the touches that were seen to move in an earlier frame.
    std::string queuedKeys;
    std::string keys;
    Vec2 pointerPosition;
};

InputState& State() {
    return PerRuntime<InputState>();
}

const Touch* Primary() {
    return State().touches.empty() ? nullptr : &State().touches.front();
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

bool Input::IsPointerHeld() {
    return !std::ranges::all_of(Touches(), &Touch::IsLifted);
}

bool Input::WasPointerPressed() {
    return Primary() && Primary()->phase == TouchPhase::Began;
}

bool Input::WasPointerReleased() {
    // Lifted touches stay listed for one frame, so this is true just in the frame in which the
    // last finger goes up.
    return Primary() && !IsPointerHeld();
}

Vec2 Input::PointerPosition() {
    return State().pointerPosition;
}

Vec2 Input::PointerAxes() {
    return Primary() ? Primary()->delta * kAxisUnitsPerPixel : Vec2();
}

bool Input::WasKeyPressed(char key) {
    return State().keys.find(key) != std::string::npos;
}

void Input::PressFinger(int fingerId, Vec2 position) {
    State().queue.push_back({fingerId, TouchPhase::Began, position});
}

void Input::MoveFinger(int fingerId, Vec2 position) {
    State().queue.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::LiftFinger(int fingerId) {
    State().queue.push_back({fingerId, TouchPhase::Ended});
}

void Input::CancelTouches() {
    // Drops waiting events as well, so a press still in the queue does not begin after the cancel.
    State().queue.clear();
    for (const Touch& touch : Touches()) State().queue.push_back({touch.fingerId, TouchPhase::Canceled});
}

void Input::PressKey(char key) {
    State().queuedKeys += key;
}

void Input::BeginFrame() {
    InputState& state = State();
    state.keys = std::exchange(state.queuedKeys, {});
    // Lifted touches go before the queue is read, so that a new press may use the same finger id.
    std::erase_if(state.touches, [&](const Touch& touch) {
        if (touch.IsLifted()) state.movedFingers.erase(touch.fingerId);
        return touch.IsLifted();
    });
    for (Touch& touch : state.touches) {
        // Must be noted before the next line resets the phase, since Apply lets a moved finger
        // lift only if it is in this set.
        if (touch.phase == TouchPhase::Moved) state.movedFingers.insert(touch.fingerId);
        touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    }

    // Once an event of a finger waits, its later ones wait too, which keeps their order. A press,
    // move and lift queued together show as Began, Moved and Ended in three frames; a press and
    // lift without a move take two.
    OrderedSet<int> waitingFingers;
    for (const FingerEvent& event : std::exchange(state.queue, {})) {
        if (!waitingFingers.contains(event.fingerId) && state.Apply(event)) continue;
        waitingFingers.insert(event.fingerId);
        state.queue.push_back(event);
    }
    if (Primary()) state.pointerPosition = Primary()->position;
}

}  // namespace engine
