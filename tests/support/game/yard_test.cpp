/*
 * Steers the player with finger 0 on the joystick: the first Steer presses and drags, later ones
 * drag, and LetGo lifts, with isSteering carrying the state between calls.
 */
#include "support/game/yard_test.h"

#include "engine/input/input.h"

namespace game {
namespace {

constexpr Vec2 kThumb(270, 240);
constexpr float kThumbTravel = 60;

}  // namespace

void YardTest::PlayYard(std::string_view objects) {
    PlayScene(fmt::format(R"({{"template": "Characters/Yard", "children": [{}]}})", objects));
    Step(2);
}

void YardTest::Steer(Vec3 direction) {
    if (!std::exchange(isSteering, true)) {
        Input::PressFinger(0, kThumb);
        Step();
    }
    // World x and z become screen x and y, so (1, 0, 0) puts the finger at (330, 240).
    Input::MoveFinger(0, kThumb + Normalized(Vec2(direction.x, direction.z)) * kThumbTravel);
    Step();
}

void YardTest::LetGo() {
    if (std::exchange(isSteering, false)) Lift();
    Step();
}

bool YardTest::SteerUntil(Vec3 direction, const std::function<bool()>& condition, float maxSeconds) {
    Steer(direction);
    const bool reached = StepUntil(condition, maxSeconds);
    LetGo();
    return reached;
}

}  // namespace game
