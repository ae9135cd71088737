#pragma once

#include "foundation/saves/savable_object_base.h"
#include "world/production/piles/thing_pile.h"
#include "world/things/thing_container.h"

namespace game {

class BackPackController;

/// What a farm and a generator have in common: a saved pile of one item, and an area in which, round after round, each
/// carrier takes one from it. Carriers that are a `ResourceGiverUnit` never take.
class Depot : public SavableObjectBase, public IThingContainer {
public:
    static void Describe(Schema<Depot>& schema);

    virtual const ThingConfig* StoredThing() const = 0;
    virtual int MaxThingsCount() const = 0;
    int Count() const { return pile.Count(); }
    /// Where to stand to give or take.
    Vec3 ExchangePosition() const;

    using IThingContainer::CanAddThing;
    game::ThingContainerType ThingContainerType() const override { return game::ThingContainerType::Non; }
    bool IsEmpty() const override { return pile.IsEmpty(); }
    bool IsFull() const override { return Count() >= MaxThingsCount(); }
    bool CanAddThing(const ThingConfig* config) const override { return !IsFull() && config == StoredThing(); }
    /// The caller checks the capacity.
    void AddThing(ThingPtr thing, bool playSound) override;
    /// The top item, whatever is asked for.
    ThingPtr GetThing(const ThingConfig* config) override;
    bool ContainsThing(const ThingConfig* config) const override { return CountOfThings(config) > 0; }
    int CountOfThings(const ThingConfig* config) const override;

protected:
    using Carriers = OrderedSet<Ref<BackPackController>>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// At the start of every round, before the takers are served.
    virtual void BeginRound() = 0;
    /// An item has joined or left the pile.
    virtual void OnPileChanged() = 0;

    void AddNewThing() { AddThing(pile.Make(*StoredThing()), false); }
    ItemsCountSaveData SaveData() const;
    /// Null stands for an empty pile.
    void Restore(const ItemsCountSaveData* record);

    int stuckSize = 5;  ///< The pile's width and depth, in items.
    float itemStockOffset = GlobalConstants::Things::STOCK_OFFSET;
    Vec3 itemStockSize = GlobalConstants::Things::STOCK_SIZE;
    bool punchOnArrival = true;
    float proceedDelay = 0.2f;  ///< Game seconds between two rounds.
    Carriers givers;

private:
    Carriers& CarriersLike(const Collider& body);
    void Serve(BackPackController& taker);

    Ref<Collider> processingTrigger;
    Ref<SceneObject> thingsRoot;
    bool usePickEvent = false;
    std::string pickEventName;  ///< The tutorial step of the first item taken.

    ThingPile pile;
    Carriers takers;
    float nextProceedTime = 0;
};

}  // namespace game
