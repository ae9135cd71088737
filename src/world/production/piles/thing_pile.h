#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"
#include "world/things/thing_position_helper.h"

namespace game {

class ThingsPositionManager;

struct PileLayout {
    int side = 5;  ///< Its width and depth, in items.
    float step = GlobalConstants::Things::STOCK_OFFSET;
    Vec3 itemScale = GlobalConstants::Things::STOCK_SIZE;
    bool punchOnArrival = true;
};

/// A square pile under a scene object. Items fly onto it, and leave it last in, first out.
class ThingPile {
public:
    ThingPile() = default;
    explicit ThingPile(SceneObject& root, PileLayout layout = {});

    int Count() const { return static_cast<int>(things.size()); }
    bool IsEmpty() const { return things.empty(); }

    /// A new item at the pile's foot, not yet on it.
    ThingPtr Make(const ThingConfig& config) const;
    void Add(ThingPtr thing);
    /// The top item; null when there is none.
    ThingPtr Take() { return IsEmpty() ? nullptr : TakeTop(things); }

private:
    Ref<SceneObject> root;
    PileLayout layout;
    Ref<ThingsPositionManager> positionManager;
    std::vector<ThingPtr> things;  ///< Bottom first.
};

/// Lays the batch that an ad has paid for, a handful of items at a time.
Routine LayInHandfuls(int count, Callback<> layOne);

/// How many items a stored count brings back. Play never heaps up thousands; a damaged record may name any number.
int RestoredPileSize(int storedCount);

}  // namespace game
