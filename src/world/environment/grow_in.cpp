/*
 * Animates its object from zero size to the scale it was created with, overshooting a little on
 * the way.
 */
#include "world/environment/grow_in.h"

#include "engine/animation/tween.h"

namespace game {

REGISTER_TYPE(GrowIn);

void GrowIn::Describe(Schema<GrowIn>& schema) {
    schema.Field("duration", &GrowIn::duration);
}

void GrowIn::OnCreate() {
    // The full scale is read as the target before the next line sets it to zero; in the other
    // order the object would grow to nothing.
    Tweens::Scale(Object(), Object().LocalScale(), duration).SetEase(Ease::OutBack);
    Object().SetLocalScale(kZero);
}

}  // namespace game
