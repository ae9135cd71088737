#pragma once

#include "quests/quest_records.h"
#include "world/things/thing_fwd.h"

namespace game {

class BackPackController;
class Building;
class FactoryController;
class IMiningZone;
class MiningController;
class Recycler;
class SheepController;
struct ProductionInfo;

/// Counts of the item that is being searched for.
struct CollectResourcesContext {
    int OutCount = 0;  ///< Those that can be had already.
    int DestinationCount = 0;
};

/// Finds where the player gets an item: a sheep, a factory's output or input, or a mining zone. It stays with the
/// source that it first chose for each item.
class CollectResourcesQuestHelper : public Trackable {
public:
    explicit CollectResourcesQuestHelper(BackPackController& playerBackPack);

    /// The next place to go to, down the production chain as far as is needed. A backpack that is too full to take
    /// anything there is first sent to be half emptied.
    std::optional<CollectResourceQuestResult> GetThingClosestTargetTransform(const ThingConfig* thing,
                                                                             CollectResourcesContext context);
    /// The item's own source as a whole, whatever the player carries.
    std::optional<CollectResourceQuestResult> GetQuestTarget(const ThingConfig* thing);
    /// Takes its anchor out of the scene.
    void Destroy();

    /// The backpack or the watched source changed, so the search may now end elsewhere.
    Event<> OnActiveZoneChanged;

private:
    /// At most one is set.
    struct Source {
        Ref<IMiningZone> zone;
        Ref<Building> factory;
    };

    std::optional<CollectResourceQuestResult> FindSource(const ThingConfig* thing, CollectResourcesContext context);
    Source SourceOf(const ThingConfig* thing);
    bool IsWool(const ThingConfig* thing) const;
    Ref<SheepController> GetClosestSheep() const;
    Ref<Recycler> GetClosestRecycler() const;
    bool IsLastFactoryInput(const CollectResourceQuestResult& place) const;

    /// The factory's output or input, when a visit there brings the wanted items. Adds what is ready to the context.
    std::optional<Vec3> FindFactoryStop(const FactoryController& factory, const ThingConfig* thing,
                                        CollectResourcesContext& context) const;
    int CarriedBatches(const ProductionInfo& input) const;
    const ProductionInfo& FindMissingInput(const FactoryController& factory) const;
    std::optional<CollectResourceQuestResult> FindMiningSpot(IMiningZone& zone);
    CollectResourceQuestResult AnchorAt(Vec3 position, SceneObject& inZoneOf);

    void Watch(FactoryController& factory);
    void Watch(IMiningZone& zone);
    void RaiseChanged() const { OnActiveZoneChanged.Invoke(); }
    Vec3 PlayerPosition() const;

    Ref<BackPackController> backPackController;
    Ref<MiningController> miningController;
    std::vector<Ref<SheepController>> sheeps;
    std::vector<Ref<Building>> buildings;
    OrderedMap<const ThingConfig*, Source> sources;
    Ref<IMiningZone> lastMiningZone;
    Ref<FactoryController> lastFactory;
    Ref<SceneObject> anchorTransform;  ///< Stands in for a computed point.
    bool isMakingRoom = false;
};

}  // namespace game
