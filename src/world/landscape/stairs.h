#pragma once

#include "world/landscape/landscape_zone.h"

namespace game {

class UnitMovementStatesController;

/// How the stairs look from some point.
struct StairInfoResult {
    const LandscapeZoneConfig* DistantConfig = nullptr;  ///< The zone beyond the far end.
    Vec3 ClosestAnchor;
    Vec3 MovementDirection;  ///< Up or down.
};

/// One end of some stairs. Whoever leaves its volume is in its zone.
class StairsComponent : public Component {
public:
    static void Describe(Schema<StairsComponent>& schema);

    const LandscapeZoneConfig* ExitLandscapeZoneConfig() const { return onExitLandscapeZone; }
    bool ForbidChangeZone() const { return forbidChangeZone; }
    void SetForbidChangeZone(bool value) { forbidChangeZone = value; }

private:
    void OnTriggerExit(Collider& other) override;

    const LandscapeZoneConfig* onExitLandscapeZone = nullptr;
    bool forbidChangeZone = false;
};

/// A ladder on a wall that faces the camera. A unit that touches it climbs, or waits there until it may.
class Stairs : public Component {
public:
    static void Describe(Schema<Stairs>& schema);

    SceneObject& TopTransform() const { return *topTransform; }
    SceneObject& BottomTransform() const { return *bottomTransform; }
    const LandscapeZoneConfig* TopLandscapeZoneConfig() const;
    const LandscapeZoneConfig* BottomLandscapeZoneConfig() const;

    StairInfoResult GetStairInfoResult(Vec3 point) const;
    /// From now on, neither end changes anybody's zone.
    void ForbidChangeZone();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartClimb(UnitMovementStatesController& unit);

    Ref<SceneObject> topTransform;
    Ref<SceneObject> bottomTransform;
    float offset = 0.5f;  ///< The volume reaches twice this far above the authored box.

    std::vector<Ref<UnitMovementStatesController>> botsMovements;  ///< Those that wait.
};

}  // namespace game
