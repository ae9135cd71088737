#pragma once

#include <optional>
#include <span>

#include "engine/physics/character_body.h"
#include "engine/physics/shape_queries.h"

namespace engine {

/// Collide-and-slide for one move of one character among the solids near it.
class CharacterMotor {
public:
    /// How far up `Unstick` looks for room.
    static constexpr float kMaxLift = 4;

    CharacterMotor(CharacterBody& body, std::span<const Shape> solids);

    /// Whether the body cuts into a solid there.
    bool IsStuck(const Vec3& feet) const { return DeepestCut(feet).has_value(); }
    /// The nearest place where the body cuts into nothing; `feet` itself when that is free.
    Vec3 Unstick(const Vec3& feet) const;

    /// Where the feet end up. Updates the body's footing.
    Vec3 Move(Vec3 feet, const Vec3& motion);

private:
    struct Hit {
        float distance;
        Separation contact;
        const Shape* solid;
    };

    struct Stride {
        Vec3 feet;
        bool blocked = false;
    };

    std::optional<Separation> DeepestCut(const Vec3& feet) const;
    std::optional<Hit> Cast(const Vec3& feet, const Vec3& direction, float distance) const;
    bool IsWalkable(const Vec3& normal) const { return normal.y >= minGroundNormalY; }
    bool Carries(const Hit& hit, float feetHeight) const;
    Vec3 Rise(const Vec3& feet, float distance) const;
    Stride Walk(Vec3 feet, const Vec3& wish) const;
    std::optional<Vec3> StepUp(const Vec3& feet, const Vec3& wish) const;
    Vec3 WalkOrStep(const Vec3& feet, const Vec3& wish, bool onFoot) const;
    Vec3 Descend(Vec3 feet, float fall, float snap);

    CharacterBody& body;
    std::span<const Shape> solids;
    float minGroundNormalY;
};

}  // namespace engine
