#pragma once

#include "engine/content/enum_names.h"
#include "world/things/thing_fwd.h"

namespace game {

enum class ThingContainerType { Non = 0, UserUnit = 100 };
DESCRIBE_ENUM(ThingContainerType, Non, UserUnit);

/// Anything that takes items. Where a configuration is asked for, null means any.
class IThingContainer {
public:
    virtual game::ThingContainerType ThingContainerType() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IsFull() const = 0;
    virtual bool CanAddThing(const ThingConfig* thingConfig) const = 0;
    /// The answer for the item's configuration. An implementer keeps it in reach with a using-declaration.
    bool CanAddThing(const Thing& thing) const;
    /// The item flies to the holder, and counts as held at once.
    virtual void AddThing(ThingPtr thing, bool playSound) = 0;
    /// Removes and returns an item; null when there is none.
    virtual ThingPtr GetThing(const ThingConfig* thingConfig) = 0;
    virtual bool ContainsThing(const ThingConfig* thingConfig) const = 0;
    virtual int CountOfThings(const ThingConfig* thingConfig) const = 0;

protected:
    ~IThingContainer() = default;
};

/// A carrier that construction sites pull from. A null set means any item.
class IExtendedThingContainer {
public:
    virtual bool ContainsAnyThing(const ThingSet* requiredThings) const = 0;
    virtual ThingPtr GetAnyThing(const ThingSet* requiredThings) = 0;

protected:
    ~IExtendedThingContainer() = default;
};

}  // namespace game
