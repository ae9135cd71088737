#pragma once

#include "foundation/saves/savable_object_base.h"
#include "world/buildings/lockable.h"
#include "world/production/farms/farm_config.h"
#include "world/things/thing_container.h"

namespace engine {
class WorldLabel;
}

namespace game {

class BackPackController;
class BaseAspect;
class FarmSizePanel;
class LandscapeZoneConfig;
class RewardedFlowingUIElement;
class StorageFarmerAIController;
class TriggerRelay;

/// A store for one kind of item: its bots fill the pile, and anyone else takes from it.
class FarmController : public SavableObjectBase, public IThingContainer, public ILockable {
public:
    static void Describe(Schema<FarmController>& schema);

    const FarmConfig* Config() const { return config; }
    const LandscapeZoneConfig* LandscapeConfig() const { return landscapeConfig; }
    /// Where its bots rest while it is full.
    std::array<Vec3, 4> SitPoints() const;
    const std::vector<Ref<SceneObject>>& SpawnPoints() const { return spawnPoints; }
    /// Where to stand to give or take.
    Vec3 ExchangePosition() const;
    bool ExtraUnitSpawned() const { return extraUnitsSpawned; }

    int Count() const { return static_cast<int>(things.size()); }
    int DefaultThingsCount() const { return config->SlotsCount; }
    int MaxThingsCount() const;

    using IThingContainer::CanAddThing;
    game::ThingContainerType ThingContainerType() const override { return game::ThingContainerType::Non; }
    bool IsEmpty() const override { return things.empty(); }
    bool IsFull() const override { return Count() >= MaxThingsCount(); }
    bool CanAddThing(const ThingConfig* thingConfig) const override;
    /// The caller checks the capacity.
    void AddThing(ThingPtr thing, bool playSound) override;
    /// The top item, whatever is asked for.
    ThingPtr GetThing(const ThingConfig* thingConfig) override;
    bool ContainsThing(const ThingConfig* thingConfig) const override { return CountOfThings(thingConfig) > 0; }
    int CountOfThings(const ThingConfig* thingConfig) const override;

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
    int GetMask() const override;
    void Load() override;
    void UpdateSavableData() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void WatchAspects();
    void CreateSizePanel();
    void RefreshSizePanel() const;
    OrderedSet<Ref<BackPackController>>& CarriersLike(const Collider& body);
    void OnUnitEnter(TriggerRelay& relay, Collider& body);
    void OnUnitExit(TriggerRelay& relay, Collider& body);
    void Exchange();
    void CreateThing();
    Routine CatchUp(int count);
    void OnPressed();
    void OnAspectAdded(const BaseAspect& aspect);
    Routine SpawnExtraFarmers(int count);

    const FarmConfig* config = nullptr;
    Ref<StorageFarmerAIController> defaultFarmer;
    const Template* farmerTemplate = nullptr;
    Ref<WorldLabel> nameText;
    Ref<Collider> processingTrigger;
    Ref<SceneObject> thingsRoot;
    int stuckSize = 5;          ///< The pile's width and depth, in items.
    float proceedDelay = 0.2f;  ///< Game seconds between two rounds of exchange.
    std::vector<Ref<SceneObject>> spawnPoints;
    const Template* flowingTemplate = nullptr;
    const Template* farmPanelTemplate = nullptr;
    bool usePickEvent = false;
    std::string pickEventName;  ///< The tutorial step of the first item taken.

    std::vector<ThingPtr> things;  ///< Bottom first.
    OrderedSet<Ref<BackPackController>> givers;
    OrderedSet<Ref<BackPackController>> takers;
    Ref<RewardedFlowingUIElement> flowingUIElement;
    Ref<FarmSizePanel> farmSizePanel;
    const LandscapeZoneConfig* landscapeConfig = nullptr;
    float nextProceedTime = 0;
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
