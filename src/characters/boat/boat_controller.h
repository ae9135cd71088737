#pragma once

#include "engine/physics/layer.h"
#include "foundation/prelude.h"

namespace game {

class UserUnit;
class VehiclesMountButton;

/// A boat that lies by a shore. While the player sails it is hidden, and the player carries a boat of its own.
class BoatController : public Component {
public:
    static void Describe(Schema<BoatController>& schema);

    /// Takes aboard the player that was last near.
    void Mount();
    /// Lands the player, who is at `position`, if a shore is near enough.
    void TryUnmount(Vec3 position);
    /// Leaves the boat where the player is, and puts the player at `landing`.
    void Unmount(Vec3 landing);

    void Activate() { SetShown(true); }
    void Deactivate() { SetShown(false); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetShown(bool shown);
    void ShowButton(bool shown) const;
    /// The boat's position, moved to that height above the surface under it.
    Vec3 AboveSurface(float height) const;
    std::optional<Vec3> FindLanding(Vec3 position) const;
    Routine HoldOnSeat(Vec3 seat);

    const Template* mountButtonTemplate = nullptr;
    Ref<Collider> selfCollider;
    Ref<SceneObject> objectVisual;
    LayerMask waterObstacleLayer{Layer::Shore};
    float minDistanceToLandOut = 2.5f;

    Ref<VehiclesMountButton> mountButton;
    Ref<UserUnit> lastUnit;
    Vec3 boatStartPosition;
    float nextAllowMountTime = 0;
    bool isMounted = false;
};

}  // namespace game
