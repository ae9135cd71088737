#pragma once

#include "characters/movement/path_follower.h"
#include "foundation/prelude.h"

namespace game {

class PlayerMovement;

/// Takes over its unit's input and walks it straight at a point.
class AIMovementController : public Component {
public:
    /// After the minds that choose the point, and before the movement that uses the input.
    static constexpr int kExecutionOrder = -6;

    /// Happens by itself at the start; call it to steer the unit sooner.
    virtual void Initialize();
    /// A point absurdly far away means: stay here.
    virtual void SetDestinationPoint(Vec3 point);
    Vec3 DestinationPoint() const { return destinationPoint; }

    /// While it is set, the input is left to whoever calls `DirectUpdate`.
    void SetDirectInputState(bool value) { useDirectInput = value; }
    /// This frame's input.
    void DirectUpdate(Vec3 direction) const;
    /// Heads for the point in this frame, once it has been given any destination.
    void MoveLogic(Vec3 point) const;

protected:
    void OnStart() override { Initialize(); }
    void OnUpdate() override;

    bool IsSteering() const { return isMoving && !useDirectInput; }

private:
    Ref<PlayerMovement> movementController;
    Vec3 destinationPoint;
    bool isMoving = false;
    bool useDirectInput = false;
};

/// Walks its unit to the point along a path, which it keeps up to date.
class AINavmeshMovementController : public AIMovementController {
public:
    static void Describe(Schema<AINavmeshMovementController>& schema);

    void SetDestinationPoint(Vec3 point) override;

private:
    void OnUpdate() override;
    void RecalculatePath();
    void MoveToNextPathPoint();

    float delayToAutoRepath = 0.12f;

    PathFollower path;
    float nextAutoRepathTime = 0;
};

}  // namespace game
