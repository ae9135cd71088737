/*
 * Acts as an item holder that stores nothing itself: the container calls go to the holder that
 * `OnCreate` found, so items land there directly. Only `CanAddThing` adds a condition of its own,
 * the `ableGetItems` switch. The switch affects that answer alone; `AddThing` still passes an item
 * on while it is off, so callers have to ask first.
 */
#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_container.h"

namespace game {

class CharacterSoundsController;
class DropItemController;

/// Gathers the drops around a character into the other item holder on its object.
class DropItemPickUpUnit : public Component, public IThingContainer {
public:
    static void Describe(Schema<DropItemPickUpUnit>& schema);

    float PickUpRadius() const { return pickUpRadius; }
    // The method has the same name as its type, so inside the class the type must be written with
    // `game::`.
    Ref<game::CharacterSoundsController> CharacterSoundsController() const { return sounds; }
    bool AbleGetItems() const { return ableGetItems; }
    void SetAbleGetItems(bool value) { ableGetItems = value; }

    using IThingContainer::CanAddThing;
    // This and the other forwarding calls use `container` unchecked, so they need an object with a
    // second holder.
    game::ThingContainerType ThingContainerType() const override { return container->ThingContainerType(); }
    bool IsEmpty() const override { return container->IsEmpty(); }
    bool IsFull() const override { return container->IsFull(); }
    // Declaring this hides any base overload of the same name, which the using-declaration above
    // keeps callable.
    bool CanAddThing(const ThingConfig* config) const override {
        return ableGetItems && container->CanAddThing(config);
    }
    void AddThing(ThingPtr thing, bool playSound) override { container->AddThing(std::move(thing), playSound); }
    ThingPtr GetThing(const ThingConfig* config) override { return container->GetThing(config); }
    bool ContainsThing(const ThingConfig* config) const override { return container->ContainsThing(config); }
    int CountOfThings(const ThingConfig* config) const override { return container->CountOfThings(config); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float pickUpRadius = 2;
    bool ableGetItems = true;

    Ref<IThingContainer> container;
    Ref<DropItemController> dropItemController;
    Ref<game::CharacterSoundsController> sounds;
};

}  // namespace game
