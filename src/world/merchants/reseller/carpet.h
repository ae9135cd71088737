#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

/// The reseller's carpet, which shows an example of its item while nothing lies on it.
class CarpetVisualController : public Component {
public:
    static void Describe(Schema<CarpetVisualController>& schema);

    void SetThing(const ThingConfig& thing);
    void ShowExample(bool shown);

private:
    Ref<SceneObject> visualExampleTransform;
    Ref<SceneObject> exampleVisual;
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
    ResellerThingsData(const ThingConfig& thing, ResellerPickZone& pickZone) : thing(&thing), pickZone(pickZone) {}

    int Count() const { return static_cast<int>(things.size()); }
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
    std::vector<ThingPtr> things;  ///< Bottom first.
    Ref<CarpetVisualController> carpet;
    bool carpetShowen = false;
};

}  // namespace game
