#pragma once

#include "foundation/saves/savable_object_base.h"
#include "world/production/resource_generator.h"
#include "world/things/thing_container.h"
#include "world/things/thing_position_helper.h"

namespace game {

class BackPackController;
class ResourceGeneratorUIElement;
class ThingsPositionManager;

/// Lays a pile of one item for a rewarded ad, then rests for a while. The offer shows while the player stands in the
/// trigger volume of its own object.
class ResourcesGenerator : public SavableObjectBase, public IThingContainer, public IResourceGenerator {
public:
    static void Describe(Schema<ResourcesGenerator>& schema);

    const game::ThingConfig* ThingConfig() const { return thingConfig; }
    int Count() const { return static_cast<int>(things.size()); }

    using IThingContainer::CanAddThing;
    game::ThingContainerType ThingContainerType() const override { return game::ThingContainerType::Non; }
    bool IsEmpty() const override { return things.empty(); }
    bool IsFull() const override { return Count() >= maxItemsCount; }
    bool CanAddThing(const game::ThingConfig* config) const override { return !IsFull() && config == thingConfig; }
    /// Does not test the capacity.
    void AddThing(ThingPtr thing, bool playSound) override;
    /// The top item, whatever is asked for.
    ThingPtr GetThing(const game::ThingConfig* config) override;
    bool ContainsThing(const game::ThingConfig* config) const override { return CountOfThings(config) > 0; }
    int CountOfThings(const game::ThingConfig* config) const override;

    int ItemsPerAsk() const override { return itemPerAsk; }
    const Sprite* Icon() const override;
    bool AbleAddThings() const override { return maxItemsCount - Count() >= itemPerAsk; }
    void AddThings() override;

    std::string GetSaveName() const override;
    int GetMask() const override { return SaveMask::kResourceGenerators; }
    void Load() override;
    void UpdateSavableData() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ApplyRemotePrice();
    void WatchPickUpArea();
    void CreateWidget();
    void RefreshExample() const;
    Routine Lay();
    void AddNewThing();
    void CoolDown();
    void Serve(BackPackController& taker);

    int maxItemsCount = 100;
    int itemPerAsk = 50;
    Vec3 itemStockSize = GlobalConstants::Things::STOCK_SIZE;
    float itemStockOffset = GlobalConstants::Things::STOCK_OFFSET;
    Ref<SceneObject> visualExampleTransform;
    const game::ThingConfig* thingConfig = nullptr;
    Ref<Collider> processingTrigger;
    Ref<SceneObject> thingsRoot;
    int stuckSize = 5;          ///< The pile's width and depth, in items.
    float proceedDelay = 0.2f;  ///< Game seconds between two rounds of exchange.
    const Template* uiTemplate = nullptr;
    Ref<SceneObject> targetTransform;
    float delayBetweenAsks = 60;  ///< Game seconds.
    bool usePickEvent = false;
    std::string pickEventName;  ///< The tutorial step of the first pick-up.

    std::vector<ThingPtr> things;
    OrderedSet<Ref<BackPackController>> takers;
    Ref<ThingsPositionManager> positionManager;
    Ref<ResourceGeneratorUIElement> uiInfoElement;
    Ref<SceneObject> exampleVisual;
    float nextProceedTime = 0;
    float nextAskTime = 0;  ///< What is left of the rest.
};

}  // namespace game
