#pragma once

#include "foundation/saves/savable_object_base.h"
#include "world/buildings/lockable.h"
#include "world/production/factories/factory_station.h"
#include "world/production/factories/has_progress.h"
#include "world/things/carrier_routines.h"

namespace engine {
class MeshRenderer;
class WorldLabel;
}  // namespace engine

namespace game {

class AdvertesimentModule;
class AdvertisementModuleConfig;
class BaseAspect;
class FactoryProgressbar;
class FactoryVisual;
class LandscapeZoneConfig;
enum class UpgradeType;

/// Where the icons and piles of one side stand, from the factory's position, for a side with that many entries.
struct FactoryVisualIconPosition {
    static void Describe(Schema<FactoryVisualIconPosition>& schema);

    std::vector<Vec3> Positions;
};

/// Takes items from backpacks in its intake area, turns them into others by its recipe, and hands those to backpacks
/// in its give-away area.
class FactoryController : public SavableObjectBase, public IHasProgress, public ILockable {
public:
    static void Describe(Schema<FactoryController>& schema);

    FactoryController();
    ~FactoryController() override;

    const FactoryConfig* Config() const { return factoryConfig; }
    /// Null for a recipe without inputs.
    const ThingConfig* FirstInThingConfig() const;
    /// False until its object is first active, which for a buildable factory is when it is built.
    bool IsInitialized() const { return isInitialized; }
    const LandscapeZoneConfig* LandscapeConfig() const { return landscapeConfig; }
    /// Lays out the name, the model and the piles, once.
    void InitializeVisuals();

    int InThingsCount() const { return input.Count(); }
    const std::vector<FactoryStation::Pile>& InPiles() const { return input.Piles(); }
    int OutThingsCount() const { return output.Count(); }
    /// Where to stand to give, and to take.
    Vec3 InThingsPosition() const;
    Vec3 OutThingsPosition() const;
    /// Whether there is enough for a batch, and room for it.
    bool CanProductItems() const;
    /// The finished items, and one more for each batch that the inputs allow.
    int EstimatedThingsOnOut() const;

    /// Game seconds of a cycle that starts now.
    float CalculateProductionTime() const;
    float ProgressFactor() const override;
    /// A factor on the cycle's length.
    void UpgradeFactorySpeed(float value) { productionAcceleration = value; }
    /// Makes up for the production of that many seconds.
    void RewindTime(int seconds);

    /// The lock only hides the name.
    bool IsLocked() const override { return isLocked; }
    void SetIsLocked(bool value) override;
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }

    std::string GetSaveName() const override { return factoryConfig->Name(); }
    int GetMask() const override { return SaveMask::kFactories; }
    void Load() override;
    void UpdateSavableData() override;

    Event<const ThingConfig*> OnPlaced;
    Event<const ThingConfig*> OnPicked;
    Event<> OnProduced;  ///< A timed cycle ended.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    FactoryStation LayOutStation(FactoryStation::Side side);
    void CreateProgressbar();
    void ShowProgressbar(bool shown) const;
    Routine ShowWork();

    float BaseProductionTime() const;
    void OnUpgradeIncreased(UpgradeType type);
    Routine Produce();
    void RunBatch();

    void WatchAreas();
    Routine Intake(Ref<BackPackController> backPack);
    int CountInputsIn(const BackPackController& backPack) const;
    void TakeOneFrom(BackPackController& backPack);
    Routine GiveAway(Ref<BackPackController> backPack);
    void GiveOneOfEachTo(BackPackController& backPack);

    void CreateBoost();
    void WatchBoosts();
    void OnAspectAdded(const BaseAspect& aspect);
    void OnAdverstiseUsed();

    const FactoryConfig* factoryConfig = nullptr;
    Ref<Collider> inThingsTrigger;
    Ref<Collider> outThingTrigger;
    Ref<SceneObject> factoryVisualAnchor;
    Ref<WorldLabel> factoryNameText;
    const AdvertisementModuleConfig* advertisementModuleConfig = nullptr;
    const Template* iconTemplate = nullptr;
    std::vector<FactoryVisualIconPosition> inPositions;
    std::vector<FactoryVisualIconPosition> outPositions;
    float spawnPositionsYOffset = 0.25f;  ///< The height of a pile's base over its icon.
    const Template* progressbarTemplate = nullptr;
    Ref<SceneObject> objectToDeactivate;
    std::vector<Ref<MeshRenderer>> groundRenderers;

    FactoryStation input;
    FactoryStation output;
    CarrierRoutines inThingsRoutines;
    CarrierRoutines outThingsRoutines;
    std::unique_ptr<AdvertesimentModule> advertisementModule;  ///< Null when the boost has no configuration.
    Ref<FactoryVisual> visual;
    Ref<FactoryProgressbar> progressbar;
    Ref<ThingsPositionManager> positionManager;
    const LandscapeZoneConfig* landscapeConfig = nullptr;
    float currentProgressTime = 0;  ///< Game seconds left of the running cycle.
    float productionAcceleration = 1;
    int countThingsToShowAds = 10;  ///< A visit that brings this many may end in an interstitial.
    bool hasVisuals = false;
    bool isInitialized = false;
    bool isLocked = false;
    bool isHideaded = false;
};

/// Stands in for a factory that may not be built yet, for those who search the scene for recipes.
class FactorySceneLinkController : public Component {
public:
    static void Describe(Schema<FactorySceneLinkController>& schema);

    Ref<FactoryController> Factory() const { return factory; }
    const FactoryConfig* Config() const { return factory->Config(); }

private:
    void OnCreate() override { factory->InitializeVisuals(); }

    Ref<FactoryController> factory;
};

}  // namespace game
