#pragma once

#include "characters/bots/base_farmer_ai_step.h"
#include "characters/bots/pit_visit.h"
#include "world/things/thing_fwd.h"

namespace game {

class DropItemController;
class IMiningZone;
class ThingConfig;
struct MiningResult;

/// The bot walks from block to block and gathers what falls, until its backpack is full. The striking and the picking
/// up are done by its other components, wherever it stands.
class CollectingResourcesAIStep : public BaseFarmerAIStep {
public:
    CollectingResourcesAIStep(const Farmer& farmer, const ThingConfig* targetThing);

    bool AbleExit() const override;
    void Enter() override;
    void Update() override;
    void Exit() override { currentTargetPosition.reset(); }

private:
    enum class LogicStage { GoingToZone, PickingItems, WorkWithVerticalSpawner };

    void UpdateMovement();
    /// Those that can be mined now, the nearest first.
    std::vector<Ref<IMiningZone>> MinableZones() const;
    bool IsElsewhere(const IMiningZone& zone) const;
    void GoToPit(VerticalMiningZoneSolid& pit);
    bool NeedsNewTarget() const;
    void ChooseTarget(const std::vector<Ref<IMiningZone>>& zones);
    void OnMine(const MiningResult& result);
    void GoToClosestItem();

    const ThingConfig* targetThing;
    Ref<DropItemController> dropItemController;
    std::vector<Ref<IMiningZone>> miningZones;

    LogicStage activeLogicStage = LogicStage::GoingToZone;
    std::optional<Vec3> currentTargetPosition;
    float targetChoiceTime = 0;
    int minedCount = 0;
    std::vector<ThingPtr> itemsToPick;
    float timeToExitPickingItems = 0;
    std::optional<PitVisit> pitVisit;
};

}  // namespace game
