/*
 * Tells the physics world when colliders come, go or change, and works out their shapes in the
 * world. `WorldShape` is computed afresh from the object's transform on each call, and each kind
 * takes on the scale in its own way. Ignored pairs are kept in both colliders, so either one can
 * be asked.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {

REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("layer", &Collider::layer);
    schema.Field("center", &Collider::center);
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    for (auto [self, partner] : {std::pair{this, &other}, std::pair{&other, this}}) {
        // The partner's old entry goes first, along with dead ones, so ignoring twice leaves a
        // single entry.
        std::erase_if(self->ignored, [partner](const Ref<Collider>& each) { return !each || each == partner; });
        if (ignore) self->ignored.emplace_back(partner);
    }
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::any_of(ignored, [&](const Ref<Collider>& each) { return each == &other; });
}

void Collider::OnEnable() {
    PerRuntime<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    PerRuntime<PhysicsWorld>().Remove(*this);
}

void Collider::MarkChanged() {
    if (id != 0) PerRuntime<PhysicsWorld>().Queue(*this);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("size", &BoxCollider::size);
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(Object().TransformPoint(Center()), size * Object().Scale(), Object().Rotation());
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().Scale());
    // A sphere cannot stretch, so the widest axis counts: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    return Shape::Sphere(Object().TransformPoint(Center()), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("radius", &CapsuleCollider::radius);
    schema.Field("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().Scale());
    // The radius follows the wider of x and z: radius 0.5 and height 2 at scale (2, 3, 1) become 1
    // and 6.
    return Shape::Capsule(Object().TransformPoint(Center()), radius * std::max(scale.x, scale.z), height * scale.y,
                          Object().Rotation());
}

}  // namespace engine
