#pragma once

#include "world/things/carrier_routines.h"
#include "world/things/thing_fwd.h"

namespace game {

class ThingsPositionManager;

/// A flight of steps to the next island. A racer lays its items ahead of itself as it climbs, over those of other
/// colours, and an unseen wall of its own stops it where its colour ends.
class BridgeController : public Component {
public:
    static constexpr std::string_view BRIDGE_TAG = "Bridge";
    static constexpr float FLY_TIME = 0.25f;

    static void Describe(Schema<BridgeController>& schema);

    // The centres of the first and the last step.
    Vec3 StartPoint() const { return startPoint->Position(); }
    Vec3 EndPoint() const { return endPoint->Position(); }
    int TargetCount() const { return targetCount; }
    /// How many steps up the point lies; negative before the first.
    float GetLineIndex(Vec3 point) const;
    Vec3 GetLinePosition(int index) const;

    int GetThingsCount(const ThingConfig* kind) const;
    int TotalThingsCount() const { return static_cast<int>(currentThings.size()); }
    /// Whether every step is laid, and the top one is of that colour.
    bool FinishedForConfig(const ThingConfig* kind) const { return IsStepOf(targetCount - 1, kind); }
    /// Whether every step is laid in one colour.
    bool FullyCompletedForSomeone() const;

    /// Gives the racer its wall, unless it has one.
    void AddUnit(BackPackController& racer);
    /// Forgets a racer that is out of the race.
    void RemoveUnit(BackPackController& racer);
    void ReposeWall(BackPackController& racer);
    /// Shuts the bridge at its top, for good.
    void CloseFor(BackPackController& racer);

    Event<BridgeController&, Thing&> OnThingPlaced;
    Event<BridgeController&, BackPackController&> OnClosedFor;

private:
    struct UnitData {
        Ref<Collider> wallCollider;
        bool closed = false;
    };

    void OnCreate() override;
    void OnRacerEnter(Collider& other);
    void OnRacerExit(Collider& other);

    Routine LaySteps(Ref<BackPackController> racer);
    /// The step that the racer would lay now, standing on the step `below`.
    std::optional<int> StepToLay(const BackPackController& racer, int below) const;
    void Lay(int index, BackPackController& racer);
    bool IsStepOf(int index, const ThingConfig* kind) const;
    void PlaceWall(Collider& wall, int index) const;
    float Intervals() const { return static_cast<float>(std::max(targetCount - 1, 1)); }

    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    Ref<Collider> trigger;
    int targetCount = 10;
    const Template* wallTemplate = nullptr;

    Ref<ThingsPositionManager> positionManager;
    std::vector<ThingPtr> currentThings;  ///< The laid steps, from the bottom.
    CarrierRoutines stepRoutines;
    OrderedMap<Ref<BackPackController>, UnitData> walls;
};

}  // namespace game
