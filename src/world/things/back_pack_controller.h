#pragma once

#include "characters/upgrades/upgrades_helper.h"
#include "foundation/saves/savable_object_base.h"
#include "world/things/thing_container.h"

namespace game {

class CharacterSoundsController;
class PlayerMovement;
class ThingsPositionManager;

/// The stack on a character's back. It takes items one at a time and gives them out last in, first out.
class BackPackController : public SavableObjectBase, public IExtendedThingContainer, public IThingContainer {
public:
    static void Describe(Schema<BackPackController>& schema);

    /// Bottom first.
    const std::vector<ThingPtr>& MyThings() const { return myThings; }
    int Count() const { return static_cast<int>(myThings.size()); }
    int DefaultThingsCount() const { return defaultThingsCount; }
    int MaxThingsCount() const;
    int FreeSlotsCount() const { return MaxThingsCount() - Count(); }
    /// A smaller capacity drops nothing; it only refuses new items.
    void IncreaseMaxBackpack(int multiplier) { lastBackPackMultiplier = multiplier; }
    /// The slot's place in the pile.
    Vec3 GetOffset(int index) const;

    /// When not empty, only these may be added.
    const std::vector<const ThingConfig*>& EstimatedThings() const { return estimatedThings; }
    void SetEstimatedThings(std::vector<const ThingConfig*> things) { estimatedThings = std::move(things); }

    bool AbleBuildThings() const { return ableBuildThings; }
    bool AbleGiveToFactory() const { return ableGiveToFactory; }
    bool AbleGetFromFactory() const { return ableGetFromFactory; }
    /// Whether the carrier has movement input now.
    bool IsMove() const;
    /// Whether it may take from a producer now.
    bool CanPick() const { return pickFromFactoryOnRun || !IsMove(); }
    /// Whether it may give to a consumer now.
    bool CanPlace() const { return placeToFactoryOnRun || !IsMove(); }
    /// While a construction site is pulling from it.
    bool IsUnpacking() const { return isUnpacking; }
    void SetIsUnpacking(bool value);

    using IThingContainer::CanAddThing;
    game::ThingContainerType ThingContainerType() const override { return thingContainerType; }
    bool IsEmpty() const override { return myThings.empty(); }
    bool IsFull() const override { return Count() >= MaxThingsCount(); }
    bool CanAddThing(const ThingConfig* thingConfig) const override;
    /// A refused item is logged and stays where it is.
    void AddThing(ThingPtr thing, bool playSound) override;
    ThingPtr GetThing(const ThingConfig* thingConfig) override;
    bool ContainsThing(const ThingConfig* thingConfig) const override;
    int CountOfThings(const ThingConfig* thingConfig) const override;
    bool ContainsAnyThing(const ThingSet* requiredThings) const override;
    ThingPtr GetAnyThing(const ThingSet* requiredThings) override;
    /// The configuration of the item that `GetAnyThing` would give.
    const ThingConfig* GetAnyThingConfig(const ThingSet* requiredThings) const;

    /// Makes and adds up to `count` items, for as long as they fit.
    void AddDebugThing(const ThingConfig* debugThing, int count);
    void RemoveThing(ThingPtr thing);
    void DestroyAll();
    /// Forgets the items and leaves their visuals where they are.
    void ClearOnFinish() { myThings.clear(); }

    std::string GetSaveName() const override { return Object().Name() + "Bpck"; }
    int GetMask() const override { return SaveMask::kBackPacks; }
    void Load() override;
    void UpdateSavableData() override;
    void MarkMeOnSaveData() override;

    Event<Thing&> OnThingAdded;
    Event<Thing&> OnThingRemoved;
    Event<bool> OnChangeUnpacking;

private:
    void OnCreate() override;
    void OnStart() override;

    bool ForbiddenByEstimatedThings(const ThingConfig* thingConfig) const;
    /// The topmost item that matches; a single-kind pile offers only its top.
    template <class Matches>
    ThingPtr FindTopmost(Matches matches) const;
    ThingPtr FindThing(const ThingConfig* thingConfig) const;
    ThingPtr FindAnyThing(const ThingSet* requiredThings) const;
    void FlyToSlot(const ThingPtr& thing, int index);
    /// Closes the gap that a removed item left.
    void ReposeFrom(int firstIndex);
    ThingPtr CreateAtRoot(const ThingConfig& config) const;
    void Restore(const ThingConfig& config, int count);

    Ref<SceneObject> root;  ///< The pile lies under it.
    bool keepsDifferentTypes = false;
    int defaultThingsCount = 27;
    game::ThingContainerType thingContainerType = game::ThingContainerType::Non;
    std::vector<const ThingConfig*> estimatedThings;
    int pickedRowWidth = 3;
    int pickedRowHeight = 3;
    float stockScale = 0.4f;
    float stockOffset = 0.44f;
    bool ableGetFromFactory = true;
    bool ableGiveToFactory = true;
    bool ableBuildThings = false;
    Ref<CharacterSoundsController> soundController;
    bool savable = false;
    /// It loads up to this many times its plain capacity: it may have been filled under an aspect that has ended since.
    int loadMultiplier = 1;

    std::vector<ThingPtr> myThings;
    Ref<ThingsPositionManager> positionManager;
    Ref<PlayerMovement> playerMovement;
    UpgradesHelper upgradesHelper;
    int lastBackPackMultiplier = 1;
    bool placeToFactoryOnRun = false;
    bool pickFromFactoryOnRun = false;
    bool isUnpacking = false;
};

}  // namespace game
