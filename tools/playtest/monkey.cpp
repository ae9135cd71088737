/*
 * Plays the game with random input and counts the game time it spends in one scene. Run repeats
 * random moves. Each move feeds the input or application state and lets time pass through Frame,
 * where the session advances and the time in the scene is added up. Run reads that total after a
 * move to tell whether the monkey is still where it should be. One generator, seeded in the
 * constructor, drives all the choices, so adding or reordering a draw changes everything that
 * follows for the same seed.
 */
#include "playtest/monkey.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "playtest/hands.h"

namespace playtest {
namespace {

constexpr int kMovesElsewhere = 8;
constexpr int kMovesUntilLost = 1000;

}  // namespace

// The index is read before the first move, because play may change the stored one, and sending the
// monkey back needs the level it began with.
bool Monkey::Run(float gameSeconds) {
    LevelsController& levels = Game::LevelsController();
    const int index = Game::PlayerData().CurrentLevelIndex();
    // The remote level lists are read in the boot scene.
    while (!levels.Current() && !Application::IsQuitting()) DoSomething();
    scene = levels.GetLevelInfo(index)->SceneName;
    Scenes::OnLoaded().Subscribe(this, [this](const std::string& name) { visits += name == scene; });
    // Replaces whatever the handler has counted, so a scene that is already active counts as the
    // first visit.
    visits = Scenes::ActiveName() == scene;

    for (int movesAway = 0;
         secondsInScene < gameSeconds && movesAway < kMovesUntilLost && !Application::IsQuitting();) {
        const double before = secondsInScene;
        DoSomething();
        // Counts moves in a row that added no time in the scene. One move that adds some sets it
        // back to 0.
        movesAway = secondsInScene > before ? 0 : movesAway + 1;
        // A loading screen does not count as elsewhere, so a load under way is not interrupted by
        // another.
        const bool isElsewhere = Scenes::ActiveName() != scene && !Game::LoadingController().IsShowed();
        // The eighth fruitless move in a row sends the monkey back, and so does each later one
        // until time in the scene grows again. After 1000 the loop gives up.
        if (!isElsewhere || movesAway < kMovesElsewhere) continue;
        Game::PlayerData().SetCurrentLevelIndex(index);
        levels.LoadNext();
    }
    return secondsInScene >= gameSeconds && !Application::IsQuitting();
}

void Monkey::DoSomething() {
    // Listed as often as they should happen.
    static constexpr std::array kMoves{&Monkey::Walk,      &Monkey::Walk,      &Monkey::Walk, &Monkey::Idle,
                                       &Monkey::TapButton, &Monkey::TapButton, &Monkey::Tap,  &Monkey::Fumble,
                                       &Monkey::Pinch,     &Monkey::Disturb};
    (this->*Pick(kMoves))();
}

Vec2 Monkey::AnyPoint() {
    // Braces fix the order of the two draws, x before y, so a seed gives the same points with any
    // compiler.
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

void Monkey::Frame(float realSeconds) {
    // As the game's own loop, it ends with the frame in which the game has asked to stop.
    if (Application::IsQuitting()) return;
    session.Frame(realSeconds);
    // Checked after the frame has run, so a frame that changes the scene is counted for the scene
    // it ends in.
    if (Scenes::ActiveName() == scene && !Game::LoadingController().IsShowed()) secondsInScene += Time::Delta();
}

void Monkey::Wait(float mostSeconds) {
    // Runs at least one frame, even for a draw of 0. With frames of 0.1 s, a draw of 0.25 s gives
    // three. The frame length must be positive, or the loop would not end.
    for (float left = random.Range(0.0f, mostSeconds); left >= 0; left -= frameSeconds) Frame(frameSeconds);
}

void Monkey::TapAt(Vec2 point) {
    Input::PressFinger(0, point);
    Input::LiftFinger(0);
    Wait(0.3f);
}

void Monkey::TapButton() {
    std::vector<Vec2> points;
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (const std::optional<Vec2> point = button->PressablePoint()) points.push_back(*point);
    }
    if (points.empty()) return Tap();
    const Vec2 point = Pick(points);
    // The upper bound of a whole-number range is excluded, as Pick relies on, so this is one or
    // two taps.
    for (int taps = random.Range(1, 3); taps > 0; --taps) TapAt(point);
}

void Monkey::DragFingers(int fingers, float mostSecondsBetweenMoves) {
    for (int finger = 0; finger < fingers; ++finger) Input::PressFinger(finger, AnyPoint());
    // Two fingers make 2, 4 or 6 moves, shared out at random, so a finger may stay still.
    for (int moves = random.Range(1, 4) * fingers; moves > 0; --moves) {
        const int finger = random.Range(0, fingers);
        Input::MoveFinger(finger, AnyPoint());
        Wait(mostSecondsBetweenMoves);
    }
    if (random.Range(0, 10) == 0) Input::CancelTouches();
    for (int finger = 0; finger < fingers; ++finger) Input::LiftFinger(finger);
}

void Monkey::Disturb() {
    switch (random.Range(0, 3)) {
        case 0:
            Application::SetFocus(false);
            Application::Pause(this);
            // One single frame of up to ten minutes, run while the game is paused. Pausing and
            // resuming name the same holder.
            Frame(random.Range(0.0f, 600.0f));
            Application::Resume(this);
            Application::SetFocus(true);
            break;
        case 1: Screen::SetSize(Vec2{random.Range(200, 2600), random.Range(200, 2600)}); break;
        default: Frame(random.Range(0.0f, 5.0f));
    }
}

}  // namespace playtest
