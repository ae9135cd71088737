#pragma once

#include "foundation/saves/savable_object_base.h"
#include "world/merchants/reseller/carpet.h"
#include "world/merchants/reseller/reseller_data.h"
#include "world/production/resource_generator.h"

namespace game {

class BackPackController;
class QuestsController;
class ResellerCreatureAI;
class ResourceGeneratorUIElement;

/// Sends the travelling trader to a player whose quest for the main construction is a long one. For a rewarded ad he
/// lays a batch of the quest's item on a carpet, beside the factory that makes it.
class ResellerController : public SavableObjectBase, public IResourceGenerator {
public:
    static void Describe(Schema<ResellerController>& schema);

    int ItemsPerAsk() const override { return dealCount; }
    const Sprite* Icon() const override;
    bool AbleAddThings() const override;
    void AddThings() override;

    /// Of that kind, on its carpet.
    int CountOfThings(const ThingConfig* thing) const;

    std::string GetSaveName() const override { return "reserl"; }
    int GetMask() const override { return SaveMask::kResellers; }
    void Load() override;
    void UpdateSavableData() override;

private:
    void OnCreate() override;
    void OnUpdate() override { UpdateUITimer(); }

    void OnActiveQuestChanged();
    Routine Arrive(const ThingConfig* thing, int count);
    void SpawnCarpet();
    void OnChangePlayerAttention(bool isNear);
    void OnQuestCompleted(const Trackable& quest);

    /// Where the trader stands to sell the item, or where its carpet lies.
    std::optional<Vec3> GetThingPoint(const ThingConfig* thing, bool forReseller) const;
    Ref<SceneObject> SourceOf(const ThingConfig* thing) const;
    /// The item's carpet, made when it is new; null when the level has no place for it.
    ResellerThingsData* AddThingsData(const ThingConfig* thing);
    bool AbleAddThings(const ThingConfig* thing, int count) const;
    void PickItemWithUser(const ThingConfig* thing);
    void UpdateUITimer();

    Ref<ResellerCreatureAI> resellerAI;
    const Template* carpetTemplate = nullptr;
    const Template* uiTemplate = nullptr;
    Ref<SceneObject> targetTransform;  ///< What the widget hangs on; the trader when absent.
    float proceedDelay = 0.05f;        ///< Game seconds between two steps of the widget's timer.
    Vec3 forwardMerchantOffset{3, 0, -3};
    Vec3 forwardZoneOffset{0, 0.4f, -2};

    ResellerData tuning;  ///< Of this biome.
    const ThingConfig* dealThing = nullptr;
    int dealCount = 0;
    OrderedMap<const ThingConfig*, std::unique_ptr<ResellerThingsData>> thingsData;
    Ref<QuestsController> questsController;
    Ref<BackPackController> backPackController;  ///< The player's.
    Ref<ResourceGeneratorUIElement> uiInfoElement;
    RoutineHandle arrival;
    std::optional<float> lastResellerCooldownTime;  ///< Game time of his last leaving.
    float nextAskTime = -1;                         ///< What is left of the wait between two batches.
    float nextProceedTime = 0;
};

}  // namespace game
