/*
 * Stacks things in a vector whose index decides the slot in space, and supplies the batch and
 * restore helpers that the piles' owners use.
 */
#include "world/production/piles/thing_pile.h"

#include "world/things/thing_config.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

constexpr int kItemsPerHandful = 9;
constexpr float kHandfulPause = 0.45f;  ///< Real seconds.

}  // namespace

ThingPile::ThingPile(SceneObject& root, PileLayout layout)
    : root(root), layout(layout), positionManager(FindComponent<ThingsPositionManager>()) {}

ThingPtr ThingPile::Make(const ThingConfig& config) const {
    return config.CrateOne(root->Position(), root->Rotation());
}

void ThingPile::Add(ThingPtr thing) {
    // Count() is read before the push, so it is the new item's index.
    const Vec3 slot = ThingPositionHelper::OneDirectionPill(Count(), layout.step, layout.side, layout.side);
    positionManager->MoveToNewOwner(
        thing, root, {.localPosition = slot, .localScale = layout.itemScale, .punchOnEnd = layout.punchOnArrival});
    things.push_back(std::move(thing));
}

Routine LayInHandfuls(int count, Callback<> layOne) {
    for (int laid = 1; laid <= count; ++laid) {
        layOne();
        // A batch of 50 pauses after items 9, 18, 27, 36 and 45, about 2.25 seconds in all.
        if (laid % kItemsPerHandful == 0) co_await RealSeconds(kHandfulPause);
    }
}

int RestoredPileSize(int storedCount) {
    constexpr int kLargestPile = 5000;
    // Only the top is capped; a negative count passes through, and Depot::Restore then lays
    // nothing.
    return std::min(storedCount, kLargestPile);
}

}  // namespace game
