#pragma once

#include "foundation/prelude.h"
#include "playtest/session.h"

namespace playtest {

/// Sends random touches, drags, pinches, pauses, resizes and long frames.
class Monkey : public engine::Trackable {
public:
    Monkey(Session& session, float frameSeconds, uint64_t seed)
        : session(session), frameSeconds(frameSeconds), random(seed) {}

    /// One move, which takes up to a few seconds.
    void DoSomething();
    /// Goes on until it has spent that much game time in the scene of the player's entry, or until the game stops.
    /// Whenever it has got elsewhere, it is left there for a while and then sent back. Says whether it lasted: the
    /// game did not stop, and it always could be sent back.
    bool Run(float gameSeconds);

    /// Game seconds in the entry's scene, and the number of times that was loaded.
    double SecondsInScene() const { return secondsInScene; }
    int Visits() const { return visits; }

private:
    template <class List>
    auto Pick(const List& list) {
        return list[random.Range(0, static_cast<int>(list.size()))];
    }
    engine::Vec2 AnyPoint();
    void Frame(float realSeconds);
    void Wait(float mostSeconds);

    void Idle() { Wait(3); }
    void Tap() { TapAt(AnyPoint()); }
    void TapAt(engine::Vec2 point);
    /// Blind taps would hardly ever hit one.
    void TapButton();
    void Walk() { DragFingers(1, 2); }
    void Pinch() { DragFingers(2, 0.2f); }
    void Fumble() { DragFingers(random.Range(3, 6), 0.05f); }
    void DragFingers(int fingers, float mostSecondsBetweenMoves);
    /// What a phone does to a game.
    void Disturb();

    Session& session;
    float frameSeconds;
    engine::RandomGenerator random;
    std::string scene;
    double secondsInScene = 0;
    int visits = 0;
};

}  // namespace playtest
