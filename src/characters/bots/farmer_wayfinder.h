#pragma once

#include "foundation/prelude.h"

namespace game {

class AIMovementController;
class Building;
class FarmController;
class LandscapeZoneConfig;
class Stairs;
class UnitMovementStatesController;

/// Gets a farm bot to places, also those beyond a teleport or stairs. The bot may use either only on such a way.
class FarmerWayfinder {
public:
    FarmerWayfinder(FarmController& farm, SceneObject& bot, int farmerIndex);

    /// Runs every frame. True while it has the bot on the stairs, when nobody else may steer.
    bool Update();

    const LandscapeZoneConfig* CurrentZone() const;
    /// Walks along a path, within the current zone.
    void GoTo(Vec3 point);
    /// Takes the next leg toward another zone; waits on its seat while there is no way.
    void GoToZone(const LandscapeZoneConfig* zone);
    /// To one of the farm's spawn points; an index that it lacks means the first.
    void GoToFarm(int spawnIndex);
    void GoToSeat();
    bool IsAtSeat() const;

    /// This frame's input, in place of any path, until the next `GoTo`.
    void Push(Vec3 direction);
    bool IsClimbing() const;
    void SetUnitStateForClimbing(bool allowed) const;
    /// Makes the triggers that the bot stands in notice it again.
    void ResetBody() const;

private:
    struct Crossing {
        enum class Phase { Walking, Mounting, Climbing, Leaving };

        Vec3 ladder;
        Vec3 nearAnchor;
        Vec3 farAnchor;
        Vec3 climbDirection;
        Phase phase = Phase::Walking;
    };

    bool TakeTeleportTo(const LandscapeZoneConfig* zone);
    bool TakeStairsTo(const LandscapeZoneConfig* zone);
    bool Cross();
    void Enter(Crossing::Phase phase);
    /// Resets the body when a gate that it has reached keeps ignoring it.
    void KnockWhileWaiting();
    bool IsNear(Vec3 point) const;
    void PushToward(Vec3 point);
    void SetTeleportableUnitState(bool allowed) const;

    Ref<FarmController> farm;
    Ref<SceneObject> bot;
    Ref<AIMovementController> movementController;
    Ref<UnitMovementStatesController> states;
    std::vector<Ref<Building>> buildings;
    Vec3 sitPoint;

    std::optional<Vec3> destination;
    std::optional<Crossing> crossing;
    float waitingTime = 0;  ///< Game seconds at the gate, or in the phase of the crossing.
};

}  // namespace game
