#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;
struct TweenState;

/// A handle to a value on its way somewhere. The tween plays whether or not the handle is kept, and ends silently with
/// its target. It reads its starting value when it begins: on its first step, after its delay.
///
///     Tweens::Fade(*group, 0, 0.5f).RealTime().OnComplete(this, &Panel::Deactivate);
///     Tweens::Scale(*star, kOne, 0.15f).SetEase(Ease::OutBack).Then(Tweens::PunchScale(*star, Vec3(0.2f), 1));
class Tween {
public:
    /// Takes the eased progress, which runs from 0 to 1 and may overshoot.
    using Apply = std::function<void(float)>;

    Tween() = default;
    /// Starts a tween. `begin` reads the starting value and returns what moves it.
    Tween(const Trackable& target, float duration, std::function<Apply()> begin);

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Ignores the time scale.
    Tween RealTime() const;
    /// Not called when the tween is killed.
    Tween OnComplete(Callback<> callback) const;
    template <class Owner, class F>
    Tween OnComplete(Owner* owner, F function) const {
        return OnComplete(Callback<>(owner, std::move(function)));
    }
    /// Makes a sequence: `next` waits for this tween, and is killed with it. Returns `next`.
    Tween Then(Tween next) const;

    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end, after whatever it waits for.
    void Complete() const;

private:
    std::shared_ptr<TweenState> state;
};

/// Durations are seconds.
namespace Tweens {

/// Stops every tween of the target where it is. An object and its components are different targets.
void Kill(const Trackable& target);
/// Takes every tween of the target to its end.
void Complete(const Trackable& target);

Tween Move(SceneObject& object, Vec3 position, float duration);
Tween LocalMove(SceneObject& object, Vec3 position, float duration);
/// Turns the shorter way to the Euler angles.
Tween LocalRotate(SceneObject& object, Vec3 angles, float duration);
Tween Scale(SceneObject& object, Vec3 scale, float duration);
/// Moves to the local position in `jumps` arcs, each `power` high.
Tween LocalJump(SceneObject& object, Vec3 position, float power, int jumps, float duration);
/// Swings the scale out by `amount` and back to where it was, `vibrato` times a second. `elasticity` is the share by
/// which it swings to the other side.
Tween PunchScale(SceneObject& object, Vec3 amount, float duration, int vibrato = 4, float elasticity = 1);
/// Rocks by up to `strength` degrees, `vibrato` times a second, fading out. Each swing goes against the one before,
/// give or take `randomness` degrees.
Tween ShakeRotation(SceneObject& object, float duration, float strength, int vibrato, float randomness);

/// Any value that can be mixed. `set` is called only while the target lives.
template <class T, class Set>
Tween Value(const Trackable& target, T from, T to, float duration, Set set) {
    return {target, duration, [=] { return [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); }; }};
}

/// A property of the target, from the value it has when the tween begins.
template <class Target, class T, class Get, class Set>
Tween Property(Target& target, Get get, Set set, T to, float duration) {
    return {target, duration, [=, &target] {
                const T from = std::invoke(get, target);
                return [=, &target](float t) { std::invoke(set, target, t == 1 ? to : LerpUnclamped(from, to, t)); };
            }};
}

/// The colour of anything with `Color` and `SetColor`.
template <class Target>
Tween Tint(Target& target, Color color, float duration) {
    return Property(target, &Target::Color, &Target::SetColor, color, duration);
}

/// The opacity of anything with `Alpha` and `SetAlpha`, or else with `Color` and `SetColor`.
template <class Target>
Tween Fade(Target& target, float alpha, float duration) {
    if constexpr (requires { target.SetAlpha(alpha); }) {
        return Property(target, &Target::Alpha, &Target::SetAlpha, alpha, duration);
    } else {
        const auto get = [](Target& t) { return t.Color().a; };
        const auto set = [](Target& t, float a) { t.SetColor(t.Color().WithAlpha(a)); };
        return Property(target, get, set, alpha, duration);
    }
}

}  // namespace Tweens
}  // namespace engine
