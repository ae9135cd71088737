/*
 * Pays the player in mined items for the seconds an interstitial took. A successful mining result
 * records the kind of thing and, if the ad may show and the backpack has enough free slots,
 * subscribes to the time event and asks for the ad. When the event comes, items are added to the
 * backpack and removed from the closest zone.
 */
#include "interface/ads/mining_unit_interstitial_controller.h"

#include "foundation/game.h"
#include "interface/ads/interstitials_controller.h"
#include "world/drops/drop_item_controller.h"
#include "world/mining/mining_controller.h"
#include "world/mining/mining_unit.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(MiningUnitInterstitialController);

void MiningUnitInterstitialController::OnCreate() {
    backPack = GetComponent<BackPackController>();
    GetComponent<MiningUnit>()->OnMine.Subscribe(this, [this](const MiningResult& result) {
        if (result.Successes) OnMined(result.ThingConfig);
    });
}

void MiningUnitInterstitialController::OnMined(const ThingConfig* thing) {
    const Ref<DropItemController> drops = FindComponent<DropItemController>();
    if (drops && drops->IsConvertableThing(thing)) return;
    lastMiningItemConfig = thing;

    InterstitialsController& interstitials = Game::InterstitialsController();
    if (!interstitials.AbleShowMineAds() || backPack->FreeSlotsCount() < interstitials.CountFreeBackpackSlotsToShow())
        return;
    // A premium player's request ends without the event, so an old subscription may still stand;
    // removing it first keeps the payment single.
    interstitials.OnInterstitialTimePassed.Unsubscribe(this);
    interstitials.OnInterstitialTimePassed.Subscribe(this, &MiningUnitInterstitialController::OnInterstitialTimePassed);
    interstitials.ShowInterstitial(InterstitialType::Mining);
}

void MiningUnitInterstitialController::OnInterstitialTimePassed(int seconds) {
    // Interstitials of other moments send the same event, so a subscription is good for one.
    Game::InterstitialsController().OnInterstitialTimePassed.Unsubscribe(this);
    const ThingConfig* thing = lastMiningItemConfig;
    if (!thing || seconds <= 0) return;

    // One item per second: 30 seconds give 30 items, as far as the backpack has room.
    for (int i = 0; i < seconds; ++i) {
        if (!backPack->CanAddThing(thing)) return;
        backPack->AddThing(thing->CrateOne(Object().Position(), Object().Rotation()), false);
    }
    const Ref<MiningController> zones = FindComponent<MiningController>();
    const Ref<IMiningZone> zone = zones ? zones->FindClosest(thing, Object().Position()) : nullptr;
    if (zone) zone->RemoveCount(*GetComponent<MiningUnit>(), thing, seconds);
}

}  // namespace game
