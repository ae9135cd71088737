#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Several things to keep in the picture. A virtual camera that follows this object frames them all.
class TargetGroup : public Component {
public:
    struct Sphere {
        Vec3 center;
        float radius = 0;
    };

    static void Describe(Schema<TargetGroup>& schema);

    /// A member of less weight than the heaviest is drawn in toward the others, and one without weight is left out.
    void AddMember(SceneObject& target, float weight, float radius);
    /// Around the living members; a point at the object itself when there are none.
    Sphere BoundingSphere() const;

private:
    struct Member {
        static void Describe(Schema<Member>& schema);

        Ref<SceneObject> target;
        float weight = 1;
        float radius = 0;
    };

    std::vector<Member> members;
};

}  // namespace engine
