#pragma once

#include "world/production/piles/example_item.h"
#include "world/production/piles/thing_pile.h"

namespace game {

/// The reseller's carpet, which shows an example of its item while nothing lies on it.
class CarpetVisualController : public Component {
public:
    static void Describe(Schema<CarpetVisualController>& schema);

    void SetThing(const ThingConfig& thing) { example.Create(thing, *visualExampleTransform); }
    void ShowExample(bool shown) const { example.SetShown(shown); }

private:
    Ref<SceneObject> visualExampleTransform;
    ExampleItem example;
};

/// The place of a carpet's pile. While it is enabled it offers an item, again and again, to a player who is near.
class ResellerPickZone : public Component {
public:
    void Initialize(Ref<SceneObject> player, Callback<> pick);

private:
    void OnUpdate() override;

    Ref<SceneObject> target;
    Callback<> onPick;
    float nextCheckTime = 0;
};

/// What the reseller has laid out of one kind of item: a pile, and the carpet under it.
class ResellerThingsData : public Trackable {
public:
    ResellerThingsData(const ThingConfig& thing, ResellerPickZone& pickZone)
        : thing(&thing), pickZone(pickZone), pile(pickZone.Object()) {}

    int Count() const { return pile.Count(); }
    /// Makes one more item, which flies onto the pile.
    void AddNewThing();
    /// The top item; null when there is none.
    ThingPtr GetThing();

    /// Rolls the carpet out, rising from the ground or at once. There is never a second one.
    void SpawnCarpet(const Template* original, bool fromBelow);
    /// Takes the carpet away if it is empty and no longer on offer.
    void HideCarpet();

    bool IsActive = false;  ///< Whether the reseller sells this item now.

private:
    void UpdateExample() const;

    const ThingConfig* thing;
    Ref<ResellerPickZone> pickZone;
    ThingPile pile;
    Ref<CarpetVisualController> carpet;
    bool carpetShowen = false;
};

}  // namespace game
