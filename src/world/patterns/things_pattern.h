#pragma once

#include <optional>

#include "foundation/saves/savable_object_base.h"
#include "world/buildings/lockable.h"
#include "world/patterns/pattern_node.h"
#include "world/things/carrier_routines.h"

namespace game {

class ThingsPositionManager;
class TriggerRelay;

/// A construction site: nodes that the backpacks in its trigger volume fill, one item at a time.
/// Its object's children are the placed items and nothing else.
class ThingsPattern : public SavableObjectBase, public ILockable {
public:
    /// Restored before its building asks whether it is full.
    static constexpr int kExecutionOrder = -5;

    static void Describe(Schema<ThingsPattern>& schema);

    const ThingsPatternConfig* PatternConfig() const { return patternConfig; }
    /// Starts over with empty nodes.
    void SetPatternConfig(const ThingsPatternConfig* config);
    Ref<Collider> TriggerCollider() const { return triggerCollider; }

    bool IsMainConstruction() const { return isMainConstruction; }
    void MarkAsMainConstruction();

    /// 0 to 1; a site without nodes stays at 0.
    float FillRate() const { return fillRate; }
    bool IsCompleted() const { return fillRate >= 1; }
    const PatternNodesMap& NodesMap() const { return nodesMap; }
    /// The empty nodes of each item.
    const ThingCounts& NodesEstimatedCount() const { return nodesEstimatedCount; }
    /// The items that still have an empty node.
    const ThingSet& RequiredThings() const { return requiredThings; }
    const ThingSet& AllThingTypes() const { return allThingTypes; }
    /// The item's nodes, filled or not.
    int GetCountOfNodes(const ThingConfig* thing) const;
    /// The item's filled nodes.
    int GetCountOfThings(const ThingConfig* thing) const;

    /// When set, the site takes only these.
    const std::optional<ThingSet>& AllowToGrabThings() const { return allowToGrabThings; }
    void SetAllowToGrabThings(std::optional<ThingSet> things) { allowToGrabThings = std::move(things); }
    void ForceFill();

    /// How many nodes one item fills on average.
    float GetIncreasedPatternVisualCoefficient(const ThingConfig* thing) const;
    /// The items that it takes to fill `count` nodes.
    int GetPatternValueWithCoefficient(int count, const ThingConfig* thing) const;
    /// The items absorbed toward the next node.
    int GetAdditivePlacedVisualThingCount(const ThingConfig* thing) const;

    /// A locked site takes nothing.
    bool IsLocked() const override { return isLocked; }
    void SetIsLocked(bool value) override { isLocked = value; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }

    std::string GetSaveName() const override;
    int GetMask() const override { return SaveMask::kPatterns; }
    void Load() override;
    void UpdateSavableData() override;

    Event<const ThingConfig*> OnThingPlaced;  ///< For every item placed or absorbed.

private:
    struct IncreasedPatternInfo {
        float CurrentValue = 0;  ///< The fraction of a node that is carried over.
        float CoefficientPerPlacement = 0;
        float VisualPlacementCoefficient = 1;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ClearChilds();
    void Init();
    void GenerateIncreasedPatterns();
    void UpdateRequiredThings();
    void CommitChange();

    void OnUnitEnter(TriggerRelay& relay, Collider& other);
    void OnUnitExit(TriggerRelay& relay, Collider& other);
    Routine Pull(Ref<BackPackController> backPack);
    ThingSet WantedThings();
    Routine Accept(ThingPtr thing, Ref<BackPackController> giver);
    int CountNodesFilledBy(const ThingConfig* config);
    void Absorb(Thing& thing, const BackPackController& giver);
    void Place(const ThingPtr& thing, int count, const BackPackController& giver);
    void Announce(const ThingConfig* config, const BackPackController& giver) const;
    PatternNode* FindEmptyNode(const ThingConfig* config);
    void Fill(PatternNode& node, ThingPtr thing);
    /// Makes an item for each empty node that it selects.
    template <class Selects>
    void FillNodes(Selects selects);

    void OfferInterstitial(BackPackController& backPack);
    void OnInterstitialTimePassed(int seconds);

    Ref<Collider> triggerCollider;
    float delay = 0.2f;  ///< Game seconds between two hand-overs.
    std::string customSaveName;
    const ThingsPatternConfig* patternConfig = nullptr;
    bool showAdsOnClearUnit = false;

    PatternNodesMap nodesMap;
    ThingCounts nodesEstimatedCount;
    ThingSet requiredThings;
    ThingSet allThingTypes;
    std::optional<ThingSet> allowToGrabThings;
    OrderedMap<const ThingConfig*, IncreasedPatternInfo> increasedPatterns;
    OrderedMap<const ThingConfig*, ThingsPatternConfig::Node> lastNodes;
    CarrierRoutines activeGettingRoutines;
    Ref<ThingsPositionManager> positionManager;
    Ref<BackPackController> lastBackPack;  ///< Whose visit asked for an interstitial.
    float fillRate = 0;
    bool isMainConstruction = false;
    bool isLocked = false;
    bool isHideaded = false;
};

}  // namespace game
