#pragma once

#include "world/production/piles/depot.h"
#include "world/production/piles/example_item.h"
#include "world/production/resource_generator.h"

namespace game {

class ResourceGeneratorUIElement;

/// Lays a pile of one item for a rewarded ad, then rests for a while. The offer shows while the player stands in the
/// trigger volume of its own object.
class ResourcesGenerator : public Depot, public IResourceGenerator {
public:
    static void Describe(Schema<ResourcesGenerator>& schema);

    ResourcesGenerator() { punchOnArrival = false; }

    const ThingConfig* StoredThing() const override { return thingConfig; }
    int MaxThingsCount() const override { return maxItemsCount; }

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
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void BeginRound() override;
    void OnPileChanged() override;

    void ApplyRemotePrice();
    void CreateWidget();
    void RefreshExample() const;

    int maxItemsCount = 100;
    int itemPerAsk = 50;
    Ref<SceneObject> visualExampleTransform;
    const ThingConfig* thingConfig = nullptr;
    const Template* uiTemplate = nullptr;
    Ref<SceneObject> targetTransform;
    float delayBetweenAsks = 60;  ///< Game seconds.

    Ref<ResourceGeneratorUIElement> uiInfoElement;
    ExampleItem example;
    float nextAskTime = 0;  ///< What is left of the rest.
};

}  // namespace game
