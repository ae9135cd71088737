#pragma once

#include "world/buildings/lockable.h"
#include "world/production/farms/farm_config.h"
#include "world/production/piles/depot.h"

namespace engine {
class WorldLabel;
}

namespace game {

class BaseAspect;
class FarmSizePanel;
class LandscapeZoneConfig;
class RewardedFlowingUIElement;
class StorageFarmerAIController;

/// A store for one kind of item: its bots fill the pile, and anyone else takes from it.
class FarmController : public Depot, public ILockable {
public:
    static void Describe(Schema<FarmController>& schema);

    const FarmConfig* Config() const { return config; }
    const LandscapeZoneConfig* LandscapeConfig() const { return landscapeConfig; }
    /// Where its bots rest while it is full.
    std::array<Vec3, 4> SitPoints() const;
    const std::vector<Ref<SceneObject>>& SpawnPoints() const { return spawnPoints; }
    bool ExtraUnitSpawned() const { return extraUnitsSpawned; }

    const ThingConfig* StoredThing() const override { return config->EstimatedThing; }
    int DefaultThingsCount() const { return config->SlotsCount; }
    int MaxThingsCount() const override;

    /// The lock only hides the name.
    bool IsLocked() const override { return isLocked; }
    void SetIsLocked(bool value) override;
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }

    /// Writes the name on its label.
    void InitializeVisuals();
    /// Makes up for the work of that many seconds.
    void RewindTime(int seconds);
    /// The counter and the offer of more farmers, while the player is near.
    void ShowAdsBlock();
    void HideAdsBlock();

    std::string GetSaveName() const override { return config->Name(); }
    int GetMask() const override { return SaveMask::kFarms; }
    void Load() override;
    void UpdateSavableData() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void BeginRound() override;
    void OnPileChanged() override { RefreshSizePanel(); }

    void WatchAspects();
    void CreateSizePanel();
    void RefreshSizePanel() const;
    Routine CatchUp(int count);
    void OnPressed();
    void OnAspectAdded(const BaseAspect& aspect);
    Routine SpawnExtraFarmers(int count);

    const FarmConfig* config = nullptr;
    Ref<StorageFarmerAIController> defaultFarmer;
    const Template* farmerTemplate = nullptr;
    Ref<WorldLabel> nameText;
    std::vector<Ref<SceneObject>> spawnPoints;
    const Template* flowingTemplate = nullptr;
    const Template* farmPanelTemplate = nullptr;

    Ref<RewardedFlowingUIElement> flowingUIElement;
    Ref<FarmSizePanel> farmSizePanel;
    const LandscapeZoneConfig* landscapeConfig = nullptr;
    bool extraUnitsSpawned = false;
    bool isLocked = false;
    bool isHideaded = false;
};

/// A trigger below a farm that shows the farm's offer to a player who stands in it.
class FarmAdsAppearCaller : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Names a farm that is not built yet, and so cannot do it itself.
class FarmVisualsMethodsInvoker : public Component {
public:
    static void Describe(Schema<FarmVisualsMethodsInvoker>& schema);

private:
    void OnCreate() override { farm->InitializeVisuals(); }

    Ref<FarmController> farm;
};

}  // namespace game
