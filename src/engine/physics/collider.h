#pragma once

#include "engine/physics/layer.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// A volume on an object: a solid, or a trigger that reports who comes and goes. It follows the object's pose and
/// scale, and costs nothing while it stays where it is.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    engine::Layer Layer() const { return layer; }
    void SetLayer(engine::Layer value) { Change(layer, value); }
    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

    /// Makes the two pass through each other unnoticed, or undoes that. It outlasts switching them off.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    /// New each time it is switched on, and rising: the order in which the physics reports. 0 while it is off.
    uint64_t Id() const { return id; }

protected:
    explicit Collider(engine::Layer layer = Layer::Default) : layer(layer) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override { MarkChanged(); }
    void OnFieldChanged() override { MarkChanged(); }

    template <class T>
    void Change(T& field, T value) {
        field = value;
        MarkChanged();
    }

private:
    friend class PhysicsWorld;

    void MarkChanged();

    bool isTrigger = false;
    engine::Layer layer;
    Vec3 center;
    std::vector<Ref<Collider>> ignored;

    uint64_t id = 0;
    std::optional<int> treeEntry;
    bool isQueued = false;
    bool isCarried = false;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }
    Shape WorldShape() const override;

private:
    Vec3 size = kOne;
};

class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    Shape WorldShape() const override;

private:
    float radius = 0.5f;
};

/// Stands along the object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    Shape WorldShape() const override;

private:
    float radius = 0.5f;
    float height = 2;
};

/// What `OnCollisionEnter` is told when a rigid body begins to touch something.
struct Collision {
    Collider& other;
    Vec3 point;
};

}  // namespace engine
