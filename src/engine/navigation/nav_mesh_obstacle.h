#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// A box that paths keep clear of, cheap to add and remove by the hundred. It stands in for the colliders of its
/// object: paths never lead over them.
class NavMeshObstacle : public Component {
public:
    static void Describe(Schema<NavMeshObstacle>& schema);

    /// In the object's own space.
    void SetBox(Vec3 newCenter, Vec3 newSize);
    bool IsCarving() const { return carving; }
    void SetCarving(bool value);

    Shape WorldShape() const;

private:
    void OnEnable() override { NoteChange(); }
    void OnDisable() override { NoteChange(); }
    void OnPoseChanged() override { NoteChange(); }
    void OnFieldChanged() override { NoteChange(); }
    void NoteChange();

    Vec3 center;
    Vec3 size = kOne;
    bool carving = true;

    uint64_t id = 0;
};

}  // namespace engine
