/*
 * Restarts short effects on objects already in the scene.
 */
#include "interface/panels/flourishes.h"

#include "engine/animation/tween.h"

namespace game {

void PlayShow(Animator& animator) {
    animator.Object().SetActive(true);
    animator.Play("Show");
}

void Bounce(SceneObject& object) {
    constexpr float kStrength = 0.3f;
    constexpr float kSeconds = 0.66f;
    constexpr int kVibrato = 5;
    Tweens::Kill(object);
    // A bounce cut short can leave the scale off, and quick repeats would build on that.
    object.SetLocalScale(kOne);
    Tweens::PunchScale(object, Vec3(kStrength), kSeconds, kVibrato);
}

}  // namespace game
