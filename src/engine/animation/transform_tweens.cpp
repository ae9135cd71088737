/*
 * Builds the tweens that move, turn, scale, punch and shake a scene object. Each one hands `Tween`
 * a `begin` that reads the starting value late and returns the closure that writes to the object.
 * The closures hold the object by reference, which works because a tween is stepped only while its
 * target lives. A punch puts its swings in the easing curve, while a jump and a shake run on
 * linear time and shape the motion themselves.
 */
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/system.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Shakes only decorate, so they leave the game's own stream alone.
struct ShakeRandom : RandomGenerator {};

// At least 2, one swing out and one back, so that a short tween still moves: 0.3 seconds at 4 a
// second gives 1.2, which is cut to 1 and raised to 2.
int SwingCount(float duration, int vibrato) {
    return std::max(TruncateToInt(duration * static_cast<float>(vibrato)), 2);
}

/// Out at once, then ever slower and smaller swings until it rests at 0.
Curve PunchCurve(int swings, float elasticity) {
    std::vector<Vec2> keys{{0, 0}};
    for (int i = 1; i < swings; ++i) {
        // Each gap is longer than the one before: 4 swings turn at 2/20, 6/20 and 12/20, and come
        // to rest at 20/20.
        const float time = static_cast<float>(i * (i + 1)) / static_cast<float>(swings * (swings + 1));
        // With 4 swings and an elasticity of 1 the turns lie at 1, -0.75 and 0.5.
        const float reach = 1 - static_cast<float>(i - 1) / static_cast<float>(swings);
        keys.emplace_back(time, i % 2 == 1 ? reach : -reach * elasticity);
    }
    keys.emplace_back(1, 0);
    return Curve(std::move(keys));
}

/// The Euler angles at which the swings turn, from rest to rest.
std::vector<Vec3> ShakeTurns(int swings, float strength, float randomness) {
    RandomGenerator& random = PerRuntime<ShakeRandom>();
    std::vector<Vec3> turns{kZero};
    Vec3 direction = random.OnUnitSphere();
    // One turn fewer than there are swings. With a rest at both ends that makes `swings + 1`
    // entries, which `ShakeRotation` needs to read `turns[swing + 1]`.
    for (int i = 0; i + 1 < swings; ++i) {
        turns.push_back(direction * strength * (1 - static_cast<float>(i) / static_cast<float>(swings)));
        const Vec3 axis = random.OnUnitSphere();
        direction = AngleAxis(random.Range(-randomness, randomness), axis) * -direction;
    }
    turns.push_back(kZero);
    return turns;
}

}  // namespace

Tween Tweens::Move(SceneObject& object, Vec3 position, float duration) {
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, position, duration);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 position, float duration) {
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, duration);
}

Tween Tweens::Scale(SceneObject& object, Vec3 scale, float duration) {
    return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, duration);
}

Tween Tweens::LocalRotate(SceneObject& object, Vec3 angles, float duration) {
    const auto begin = [&object, to = Euler(angles)] {
        return [&object, to, from = object.LocalRotation()](float t) { object.SetLocalRotation(Slerp(from, to, t)); };
    };
    return {object, duration, begin};
}

Tween Tweens::LocalJump(SceneObject& object, Vec3 position, float power, int jumps, float duration) {
    const auto begin = [=, &object] {
        return [=, &object, from = object.LocalPosition()](float t) {
            // `arc` runs from 0 to 1 within each jump, and `4 * arc * (1 - arc)` is 0 at both ends
            // and 1 halfway. With 2 jumps, t = 0.25 gives an arc of 0.5 and the full `power`.
            const float arc = Repeat(t * static_cast<float>(jumps), 1);
            object.SetLocalPosition(Lerp(from, position, t) + kUp * (4 * power * arc * (1 - arc)));
        };
    };
    return Tween(object, duration, begin).SetEase(Ease::Linear);
}

Tween Tweens::PunchScale(SceneObject& object, Vec3 amount, float duration, int vibrato, float elasticity) {
    const auto begin = [&object, amount] {
        return
            [&object, amount, rest = object.LocalScale()](float swing) { object.SetLocalScale(rest + amount * swing); };
    };
    // The curve ends at 0 instead of 1, so the last step puts the scale back to `rest`.
    return Tween(object, duration, begin).SetEase(PunchCurve(SwingCount(duration, vibrato), elasticity));
}

Tween Tweens::ShakeRotation(SceneObject& object, float duration, float strength, int vibrato, float randomness) {
    const int swings = SwingCount(duration, vibrato);
    // The turns are drawn when the tween is made, but `rest` is read when it begins.
    const auto begin = [&object, swings, turns = ShakeTurns(swings, strength, randomness)] {
        return [&object, swings, turns, rest = object.LocalRotation()](float t) {
            const float place = t * static_cast<float>(swings);
            // At t = 1 `place` equals `swings`. The cap stays on the last swing with a share of 1,
            // which lands on the closing rest.
            const int swing = std::min(TruncateToInt(place), swings - 1);
            const float share = Eased(Ease::InOutSine, place - static_cast<float>(swing));
            object.SetLocalRotation(rest * Euler(Lerp(turns[swing], turns[swing + 1], share)));
        };
    };
    return Tween(object, duration, begin).SetEase(Ease::Linear);
}

}  // namespace engine
