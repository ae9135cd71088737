/*
 * Moves each pulled rectangle's drawn scale toward its target with a damped spring, and forgets
 * the spring once it rests. `Pull` only records the target; the scale changes in `Advance`.
 */
#include "engine/ui/scale_springs.h"

#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kStiffness = 1100;
constexpr float kDamping = 24;
constexpr float kLongestStep = 1.0f / 60;  ///< Seconds; a longer one would make the spring unstable.
constexpr float kRestDistance = 0.001f;
constexpr float kRestSpeed = 0.03f;

}  // namespace

void ScaleSprings::Pull(UiRect& rect, float scale) {
    // A rectangle has one spring at most. A new pull starts from the present scale with no
    // velocity.
    std::erase_if(springs, [&](const Spring& spring) { return spring.rect == &rect; });
    springs.push_back({rect, scale});
}

void ScaleSprings::Advance(float seconds) {
    for (auto spring = springs.begin(); spring != springs.end();) {
        const bool moves = spring->rect && Move(*spring, std::min(seconds, kLongestStep));
        spring = moves ? spring + 1 : springs.erase(spring);
    }
}

bool ScaleSprings::Move(Spring& spring, float seconds) {
    const float distance = spring.target - spring.rect->DrawScale();
    // Both must be small, as a spring swinging through its target has no distance but much speed.
    const bool moves = std::abs(distance) > kRestDistance || std::abs(spring.velocity) > kRestSpeed;
    // Velocity changes first and the new one moves the scale. From 0.9 toward 1 at rest, a step of
    // 1/60 gives a velocity of 1.83 and a scale of 0.931.
    spring.velocity += (distance * kStiffness - spring.velocity * kDamping) * seconds;
    spring.rect->SetDrawScale(moves ? spring.rect->DrawScale() + spring.velocity * seconds : spring.target);
    return moves;
}

}  // namespace engine
