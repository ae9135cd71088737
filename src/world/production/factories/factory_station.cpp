/*
 * Keeps the piles of one side of a factory and works out where each item stands. Receive and Grow
 * place an item by the pile's current count and only then append it, so the order in the vector is
 * the order of stacking. Counts leave through SavedCounts and return through Restore, which grows
 * the items anew instead of saving them one by one.
 */
#include "world/production/factories/factory_station.h"

#include "foundation/saves/save_records.h"
#include "world/things/thing.h"
#include "world/things/thing_position_helper.h"
#include "world/things/things_position_manager.h"

namespace game {

using namespace GlobalConstants::Things;

FactoryStation::FactoryStation(SceneObject& factory, Side side, std::vector<Pile> piles)
    : factory(factory), side(side), piles(std::move(piles)) {}

int FactoryStation::Count() const {
    int count = 0;
    for (const Pile& pile : piles) count += pile.Count();
    return count;
}

Vec3 FactoryStation::NextPlace(const Pile& pile) const {
    const float step = IsCrowded() ? LITTLE_STOCK_OFFSET : STOCK_OFFSET;
    return pile.base + (side == Side::In ? ThingPositionHelper::InDirectionPill(pile.Count(), step)
                                         : ThingPositionHelper::OutDirectionPill(pile.Count(), step));
}

Vec3 FactoryStation::ItemScale() const {
    return IsCrowded() ? LITTLE_STOCK_SIZE : STOCK_SIZE;
}

// The place must be computed before the push, because the count of items already there is what
// gives the height of the new one.
void FactoryStation::Receive(Pile& pile, ThingPtr thing, ThingsPositionManager& flights) const {
    flights.MoveToNewOwner(thing, factory, {.localPosition = NextPlace(pile), .localScale = ItemScale()});
    pile.things.push_back(std::move(thing));
}

void FactoryStation::Grow(Pile& pile, int count) const {
    for (int i = 0; i < count; ++i) {
        ThingPtr thing = pile.info.Thing->CrateOne(factory->Position());
        thing->Attach(factory, NextPlace(pile), {}, ItemScale());
        thing->PlayCreationTween();
        pile.things.push_back(std::move(thing));
    }
}

std::vector<uint16_t> FactoryStation::SavedCounts() const {
    std::vector<uint16_t> counts;
    for (const Pile& pile : piles) counts.push_back(SavedCount(pile.Count()));
    return counts;
}

// No pile ever grows by more than one batch past its limit, so a larger count comes from a damaged record.
void FactoryStation::Restore(const std::vector<uint16_t>& counts) {
    // Counts match piles by index, and surplus entries on either side are skipped. With a limit of
    // 20 and a batch of 3, a stored 500 grows 23 items.
    for (size_t i = 0; i < piles.size() && i < counts.size(); ++i) {
        Grow(piles[i], std::min<int>(counts[i], piles[i].info.MaxThingsInStack + piles[i].info.Count));
    }
}

}  // namespace game
