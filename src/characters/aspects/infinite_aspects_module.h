#pragma once

#include "characters/aspects/aspect_type.h"
#include "foundation/prelude.h"

namespace game {

/// The kinds that the player has bought for good. They are granted again at the start of every level.
class InfiniteAspectsModule {
public:
    /// Reads the stored list.
    InfiniteAspectsModule();

    const OrderedSet<AspectType>& InfiniteAspects() const { return infiniteAspects; }
    /// Nothing happens for a kind that is already owned.
    void AddInfiniteAspect(AspectType type);

    static std::string GetAspectIndexKey(int slot);

    Event<AspectType> OnInfiniteAspectsAdded;

private:
    OrderedSet<AspectType> infiniteAspects;
};

/// A stored number of aspect slots. There is at most one to a kind, whatever a damaged store claims.
int StoredSlotCount(std::string_view key);

}  // namespace game
