#include "playtest/monkey.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "playtest/hands.h"

namespace playtest {
namespace {

class Monkey : public Trackable {
public:
    Monkey(Session& session, float frameSeconds, uint64_t seed)
        : session(session), frameSeconds(frameSeconds), random(seed) {}

    void DoSomething() {
        // Listed as often as they should happen.
        static constexpr std::array kMoves{&Monkey::Walk,      &Monkey::Walk,      &Monkey::Walk, &Monkey::Idle,
                                           &Monkey::TapButton, &Monkey::TapButton, &Monkey::Tap,  &Monkey::Fumble,
                                           &Monkey::Pinch,     &Monkey::Disturb};
        (this->*Pick(kMoves))();
    }

private:
    template <class List>
    auto Pick(const List& list) -> typename List::value_type {
        return list[random.Range(0, static_cast<int>(list.size()))];
    }
    Vec2 AnyPoint() { return Screen::Size() * Vec2{random.Value(), random.Value()}; }
    void Wait(float mostSeconds) {
        for (float left = random.Range(0.0f, mostSeconds); left >= 0; left -= frameSeconds) session.Frame(frameSeconds);
    }

    void Idle() { Wait(3); }
    void Tap() { TapAt(AnyPoint()); }
    void TapAt(Vec2 point) {
        Input::PressFinger(0, point);
        Input::LiftFinger(0);
        Wait(0.3f);
    }

    /// Blind taps would hardly ever hit one.
    void TapButton() {
        std::vector<Vec2> points;
        for (const Ref<Button>& button : FindComponents<Button>()) {
            if (const std::optional<Vec2> point = button->PressablePoint()) points.push_back(*point);
        }
        if (points.empty()) return Tap();
        const Vec2 point = Pick(points);
        for (int taps = random.Range(1, 3); taps > 0; --taps) TapAt(point);
    }

    void Walk() { DragFingers(1, 2); }
    void Pinch() { DragFingers(2, 0.2f); }
    void Fumble() { DragFingers(random.Range(3, 6), 0.05f); }
    void DragFingers(int fingers, float mostSecondsBetweenMoves) {
        for (int finger = 0; finger < fingers; ++finger) Input::PressFinger(finger, AnyPoint());
        for (int moves = random.Range(1, 4) * fingers; moves > 0; --moves) {
            const int finger = random.Range(0, fingers);
            Input::MoveFinger(finger, AnyPoint());
            Wait(mostSecondsBetweenMoves);
        }
        if (random.Range(0, 10) == 0) Input::CancelTouches();
        for (int finger = 0; finger < fingers; ++finger) Input::LiftFinger(finger);
    }

    /// What a phone does to a game.
    void Disturb() {
        switch (random.Range(0, 3)) {
            case 0:
                Application::SetFocus(false);
                Application::Pause(this);
                session.Frame(random.Range(0.0f, 600.0f));
                Application::Resume(this);
                Application::SetFocus(true);
                break;
            case 1: Screen::SetSize(Vec2{random.Range(200, 2600), random.Range(200, 2600)}); break;
            default: session.Frame(random.Range(0.0f, 5.0f));
        }
    }

    Session& session;
    float frameSeconds;
    RandomGenerator random;
};

}  // namespace

void RunMonkey(Session& session, float gameSeconds, float frameSeconds, uint64_t seed) {
    Monkey monkey(session, frameSeconds, seed);
    while (Time::Now() < gameSeconds) monkey.DoSomething();
}

}  // namespace playtest
