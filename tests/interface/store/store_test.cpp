/*
 * Tests purchases and the offers around them against a simulated store that a test can confirm,
 * cancel, delay or decline. Products are bought by pressing a shop card or by product id through
 * the purchasing controller. The outcome is read as one snapshot of all that a product can grant
 * and compared whole, so a surplus fails a test just as a missing part does. Restarts between
 * purchase and check show that a grant is kept and not repeated.
 */
#include <csignal>

#include "characters/aspects/character_aspects_controller.h"
#include "characters/aspects/infinite_aspects_module.h"
#include "engine/core/date_time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "foundation/game_config.h"
#include "foundation/player/player_money_controller.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/store/offer_popups.h"
#include "interface/store/premium_controller.h"
#include "interface/store/purchasing_controller.h"
#include "interface/store/shop_offers_controller.h"
#include "interface/store/shop_panel.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

/// Everything that a product can grant.
struct Holdings {
    int gems = 0;
    int tickets = 0;
    bool premium = false;
    std::vector<AspectType> aspects;

    // Reads the live controllers, so the services must be running. The aspects are copied in the
    // order of their container and compared in order, which does not matter while a product grants
    // one aspect at most.
    static Holdings Now() {
        const auto& aspects = CharacterAspectsController::InfiniteAspectsModule().InfiniteAspects();
        return {Game::PlayerMoneyController().MoneyCount(),
                Game::RewardedTicketsController().TicketsCount(),
                Game::PremiumController().IsPremium(),
                {aspects.begin(), aspects.end()}};
    }
    bool operator==(const Holdings&) const = default;
};

class StoreTest : public GameTest {
protected:
    // Loads a bare canvas with the shop and its offers. Purchasing is not initialized before this,
    // so tests call it ahead of a purchase that should succeed, and again after a Restart.
    void EnterLevel() {
        PlayScene(R"({"InGameControllerBase": {}}, {
            "template": "UI/Canvas", "GameUIController": {"shopOffersUIController": "Offers"},
            "UiContainer": {"ShopPanel": "ShopScreen"}, "overrides": {"Safe": {"children": [{"template": "UI/Shop/Offers"}]}}})");
        Step();
    }

    // An unknown id yields a null config, which the controller reports as a failure. Each outcome
    // is appended to results in the order in which the answers arrive, not in the order of the
    // calls.
    void Buy(const char* productId) {
        Game::PurchasingController().Purchase(
            Game::GameConfig().PurchasingConfig->FindProductConfig(productId),
            {&buyer, [this](PurchasingResult purchase) { results.push_back(purchase.Result); }});
    }

    static std::string TextOf(std::string_view object) {
        return FindObject(object)->GetComponentInChildren<Label>()->Text();
    }

    Trackable buyer;
    std::vector<bool> results;
};

// The card is the name of the object to press and also becomes the name of the test, so it must be
// unique and made of letters and digits.
struct ShopCase {
    const char* card;
    // The whole state expected afterwards, not just the gain: a case that starts with premium has
    // to list premium here as well.
    Holdings grant;
    bool needsPremium = false;

    // GoogleTest finds this by argument-dependent lookup and prints the card instead of the bytes
    // of the struct.
    friend void PrintTo(const ShopCase& each, std::ostream* out) { *out << each.card; }
};

class ShopProductTest : public StoreTest, public ::testing::WithParamInterface<ShopCase> {
protected:
    // The remote flag and premium are set before the level is entered, so that the shop comes up
    // with them in place.
    void TouchCard() {
        SetRemote("offersInfo", R"({"ShowNoAdsOnStart": true})");
        if (GetParam().needsPremium) Game::PremiumController().EnablePremium();
        EnterLevel();
        Press("ShowShop");
        Press(GetParam().card);
    }

    // Compares before and after a restart. A grant repeated at startup would turn 500 gems into
    // 1000, and one that was not saved would leave 0.
    void ExpectGrantedOnce() {
        EXPECT_EQ(Holdings::Now(), GetParam().grant);
        Restart();
        EnterLevel();
        EXPECT_EQ(Holdings::Now(), GetParam().grant);
        EXPECT_EQ(AnalyticsEvents("purchase").size(), 1u);
        // Bought gems must not be reported as earned income.
        EXPECT_TRUE(AnalyticsEvents("soft_income").empty());
    }
};

TEST_P(ShopProductTest, GrantsOnceOnConfirmation) {
    TouchCard();
    CancelPurchase();
    // Cancelling takes nothing away either: a case that began with premium still has it, and
    // nothing else is held.
    EXPECT_EQ(Holdings::Now(), Holdings{.premium = GetParam().needsPremium});
    EXPECT_THAT(FindObject(GetParam().card)->FindNearest("Price")->GetComponent<Label>()->Text(),
                ::testing::StartsWith("$"));
    // The second press works only if the cancelled purchase is no longer counted as active, as a
    // purchase of the same product would otherwise be refused.
    Press(GetParam().card);
    ConfirmPurchase();
    StepSeconds(1);
    EXPECT_FALSE(FindComponent<ShopPanel>());
    ExpectGrantedOnce();
}

TEST_P(ShopProductTest, GrantsOnceWhenTheGameEndedBeforeTheStoreAnswered) {
    TouchCard();
    // The answer is 60 seconds away, so the confirmed purchase is still open at the Restart. The
    // grant then has to arrive in the next run without another press.
    Conditions().storeSeconds = 60;
    ConfirmPurchase();
    EXPECT_EQ(Holdings::Now(), Holdings{.premium = GetParam().needsPremium});
    Restart();
    EnterLevel();
    ExpectGrantedOnce();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ShopProductTest,
                         ::testing::Values(ShopCase{"NoAdsOffer", {.tickets = 15, .premium = true}},
                                           ShopCase{"TicketsOffer", {.tickets = 25, .premium = true}, true},
                                           ShopCase{"GemsSmall", {.gems = 500}}, ShopCase{"GemsMedium", {.gems = 2000}},
                                           ShopCase{"GemsLarge", {.gems = 7500, .premium = true}},
                                           ShopCase{"TicketsSmall", {.tickets = 10}},
                                           ShopCase{"TicketsMedium", {.tickets = 30}},
                                           ShopCase{"TicketsLarge", {.tickets = 100, .premium = true}},
                                           ShopCase{"ToolsForever", {.aspects = {AspectType::EnchantedTools}}},
                                           ShopCase{"BackpackForever", {.aspects = {AspectType::Backpack}}},
                                           ShopCase{"PigForever", {.aspects = {AspectType::RidingAnimal}}}),
                         [](const auto& each) { return each.param.card; });

TEST_F(StoreTest, AProcessKilledHalfWayThroughAGrantGetsAllOfItOnce) {
    // Runs in the child process of the death test. SIGKILL cannot be handled, so nothing is saved
    // on the way out, and storage holds just what was written before the ticket change was
    // announced.
    const auto dieWhenTheTicketsArrive = [this] {
        Boot();
        EnterLevel();
        Game::RewardedTicketsController().OnTicketsCountChanged.Subscribe(&buyer, [] { std::raise(SIGKILL); });
        Buy("no_ads");
        ConfirmPurchase();
    };
    // The child boots a game of its own, so this one is shut first. The Boot after the child's
    // death then starts from what the child left in storage.
    Quit();
    EXPECT_EXIT(dieWhenTheTicketsArrive(), ::testing::KilledBySignal(SIGKILL), "");
    Boot();
    EnterLevel();
    // Exactly 15 tickets: 0 would mean that the rest of the grant was lost, 30 that it was made
    // twice.
    EXPECT_EQ(Holdings::Now(), (Holdings{.tickets = 15, .premium = true}));
}

TEST_F(StoreTest, ARemoteEntryOverridesTheAmountAndPremium) {
    // Without the entry this product grants 7500 gems and premium; both parts are replaced, so 250
    // gems and no premium remain.
    SetRemote("offersInfo", R"({"offers": [{"name": "gems_large", "value": 250, "noAds": false}]})");
    EnterLevel();
    Buy("gems_large");
    ConfirmPurchase();
    EXPECT_EQ(Holdings::Now(), Holdings{.gems = 250});
}

TEST_F(StoreTest, ARemoteAmountBelowZeroIsLoggedAndThePurchaseGrantsTheShippedOne) {
    // Both negative amounts are rejected, and the purchases below add up to the shipped 7500 gems
    // and 15 tickets.
    SetRemote("offersInfo", R"({"offers": [{"name": "gems_large", "value": -250}], "TicketsOnNoAdsOffer": -5})");
    EnterLevel();
    ExpectError("expected a number of at least 0");
    Buy("gems_large");
    ConfirmPurchase();
    Buy("no_ads");
    ConfirmPurchase();
    EXPECT_EQ(Holdings::Now(), (Holdings{.gems = 7500, .tickets = 15, .premium = true}));
}

TEST_F(StoreTest, EveryFailureReachesTheBuyerAndGrantsNothing) {
    // No level has been entered yet, so purchasing is not initialized and the call fails at once.
    Buy("gems_small");
    ExpectError("Can't Purchase when not initialized");
    EnterLevel();
    Buy("unknown");
    ExpectError("Can't Purchase for null productConfig");

    Conditions().paymentsDeclined = true;
    // The first call stays open until ConfirmPurchase, so the second is refused as a duplicate and
    // only then is the first declined. With the two failures above, that makes four false results.
    Buy("gems_small");
    Buy("gems_small");
    ExpectError("other same purchase is active");
    ConfirmPurchase();
    ExpectError("PurchaseFailureReason: PaymentDeclined");
    EXPECT_THAT(results, ElementsAre(false, false, false, false));

    Restart();
    Conditions().storeAvailable = false;
    EnterLevel();
    ExpectError("In-App Purchasing initialize failed: PurchasingUnavailable");
    EXPECT_EQ(Holdings::Now(), Holdings{});
}

TEST_F(StoreTest, TheThirdInterstitialBringsTheNoAdsOfferWhichBecomesItsButton) {
    // Both delays are zero so that three interstitials can follow each other without a wait.
    WriteContent("assets/Configs/InterstitialsConfig.json", R"({"InterstitialsInfo": {
        "firstInterstitialAppear": 0, "nextInterstitialAppear": 0, "showOnLevelCompleted": true}})");
    Restart();
    EnterLevel();
    for (int i = 0; i < 3; ++i) {
        // Checked before each ad, so the offer may appear only after the third one is closed.
        EXPECT_FALSE(FindComponent<NoAdsOfferPopupPanel>());
        Game::InterstitialsController().ShowInterstitial(InterstitialType::LevelCompleted);
        SkipAd();
    }
    EXPECT_EQ(TextOf("Countdown"), "3d 0h 0m");
    EXPECT_EQ(TextOf("OldPrice"), "4.99");
    EXPECT_FALSE(FindObject("NoAdsButton"));

    Press("HideByButton");
    Press("ShowNoAdsOffer");
    // A moment has passed since the offer opened, and the text drops the seconds, so slightly less
    // than three days reads as 2d 23h 59m.
    EXPECT_EQ(TextOf("Countdown"), "2d 23h 59m");
    Press("OnClickBuy");
    ConfirmPurchase();
    StepSeconds(1);
    EXPECT_FALSE(FindObject("NoAdsButton"));
    EXPECT_EQ(TextOf("TicketsButton"), "15");
}

TEST_F(StoreTest, AnOfferReturnsAfterTwoCoolDownsAndADamagedStampCountsAsAbsent) {
    // With zero interstitials required, time alone decides whether the offer may return.
    SetRemote("offersInfo", R"({"InterstitialsToNoAdsOffer": 0})");
    StartServices();
    ShopOffersController& offers = Game::ShopOffersController();
    offers.NoAdsOfferIsShowed();
    // The wait ends between 14399 and 14401 seconds after the offer was shown; the two clock
    // settings test either side of it.
    WallClock::Set(WallClock::UtcNow().AddSeconds(14'399));
    EXPECT_FALSE(offers.AbleShowNoAdsOffer());
    WallClock::Set(WallClock::UtcNow().AddSeconds(2));
    EXPECT_TRUE(offers.AbleShowNoAdsOffer());

    offers.NoAdsOfferIsShowed();
    // Showing the offer again has just restarted the wait. The text cannot be read as a time, so
    // the offer is allowed without moving the clock.
    Prefs::SetString("ndsskplsfs", "yesterday");
    EXPECT_TRUE(offers.AbleShowNoAdsOffer());
}

TEST_F(StoreTest, APremiumPlayerWithoutTicketsIsOfferedSomeFromTheSecondRunOn) {
    Game::PremiumController().EnablePremium();
    EnterLevel();
    EXPECT_FALSE(FindComponent<TicketsOfferPopupPanel>());

    Restart();
    WallClock::Set(WallClock::UtcNow().AddSeconds(15'000));
    // 3725.5 seconds are 1 hour, 2 minutes and 5.5 seconds; the half second leaves room for the
    // frames that pass before the text is read. The stamp is relative to the clock, so it is
    // written after the clock has been moved.
    Prefs::SetString("TicketsOfferEnd", WallClock::Now().AddSeconds(3725.5).ToBinaryText());
    EnterLevel();
    ASSERT_TRUE(FindComponent<TicketsOfferPopupPanel>());
    EXPECT_EQ(TextOf("Countdown"), "1h 2m 5s");
}

// The price is divided by the share left after the discount: 120 / 0.5 = 240, and 2.49 / 0.5 =
// 4.98, which is shown as 4.99. At 100 percent the divisor would be zero and above that negative,
// so both give an empty text.
TEST(OldPriceTest, UndoesTheDiscount) {
    EXPECT_EQ(OfferPopupPanel::OldPriceText(2.49f, 50), "4.99");
    EXPECT_EQ(OfferPopupPanel::OldPriceText(120, 50), "240");
    EXPECT_EQ(OfferPopupPanel::OldPriceText(2.49f, 100), "");
    EXPECT_EQ(OfferPopupPanel::OldPriceText(2.49f, 150), "");
}

}  // namespace
}  // namespace game
