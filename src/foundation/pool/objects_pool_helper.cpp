/*
 * Plays pooled particle effects and sends them back: a routine run by the pool waits until the
 * effect is spent, then pushes its object.
 */
#include "foundation/pool/objects_pool_helper.h"

#include "engine/render/particle_system.h"
#include "foundation/pool/objects_pool.h"

namespace game {
namespace {

Routine PushWhenSpent(Ref<ParticleSystem> particles) {
    co_await Seconds(particles->Duration());
    while (particles && particles->IsAlive()) co_await NextFrame();
    // The effect may be destroyed during either wait, so the reference is tested again before it
    // is used.
    if (particles) ObjectsPool::Push(particles->Object());
}

}  // namespace

void ObjectsPoolHelper::AutoPushToPoolParticle(Ref<SceneObject> effect) {
    if (!effect) return Log::Error("Can't overwatch null object!");
    const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>();
    if (!particles) return Log::Error("Can't overwatch non particle object!");
    ObjectsPool::Instance().StartRoutine(PushWhenSpent(particles));
}

void ObjectsPoolHelper::PlayParticle(const Template* effect, Vec3 position) {
    // When Pop yields null, AutoPushToPoolParticle logs it and starts no routine.
    if (effect) AutoPushToPoolParticle(ObjectsPool::Pop(effect, position, {}));
}

}  // namespace game
