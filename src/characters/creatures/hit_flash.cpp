/*
 * Tints a set of meshes to red and back; Collect has to run first, since Play touches only the
 * meshes and resting colors recorded then.
 */
#include "characters/creatures/hit_flash.h"

#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

constexpr Color kHurt{1, 0, 0, 1};
constexpr float kHalfTime = 0.3f;

}  // namespace

void HitFlash::Collect(const SceneObject& creature) {
    for (const Ref<MeshRenderer>& renderer : creature.GetComponentsInChildren<MeshRenderer>()) {
        parts.push_back({renderer, renderer->Color()});
    }
}

void HitFlash::Play() const {
    for (const Part& part : parts) {
        MeshRenderer& renderer = *part.renderer;
        // A second strike within 0.6 seconds would otherwise start a new tint against the old one.
        Tweens::Kill(renderer);
        Tweens::Tint(renderer, kHurt, kHalfTime).Then(Tweens::Tint(renderer, part.restingColor, kHalfTime));
    }
}

}  // namespace game
