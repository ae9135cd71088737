/*
 * Plays Meadow2 and follows the player's aspects from grant to end: their effect on speed,
 * capacity, mining and tool look, what a restart or a finished level keeps, and how the offers
 * grant them for a watched ad. Play fills the refs that the other helpers use, so it comes first
 * in each test, after any remote data or prefs the test sets up. Replay restarts and fetches those
 * refs anew. Time moves only through the step helpers, which makes the waits part of what is
 * checked.
 */
#include "characters/aspects/character_aspects_controller.h"
#include "characters/aspects/offers/back_pack_spawner.h"
#include "characters/aspects/offers/enchanted_tools_offer_object.h"
#include "characters/aspects/offers/riding_animal_controller.h"
#include "characters/aspects/tools/tool_visual.h"
#include "characters/movement/player_movement.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "interface/ads/ads_item_panel.h"
#include "support/game/level_test.h"
#include "world/mining/mining_unit.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

class AspectsTest : public LevelTest {
protected:
    void Play() {
        Enter("Meadow2");
        aspects = CharacterAspectsController::OfPlayer();
        movement = aspects->GetComponent<PlayerMovement>();
        backPack = aspects->GetComponent<BackPackController>();
        miner = aspects->GetComponent<MiningUnit>();
    }
    void Replay() {
        Restart();
        Play();
    }
    // Leaves 0.05 s on the clock and steps past it, so the aspect ends by its own countdown. The
    // player must hold the aspect, as the result of the lookup is dereferenced.
    void RunOut(AspectType type) {
        aspects->GetAspectOfType(type)->ChangeCurrentDuration(0.05f);
        StepSeconds(0.2f);
    }
    // The 0.7 s give an offer time to notice the player: the tests press a button of its window
    // straight afterwards.
    void StandAt(Vec3 position) {
        movement->TeleportTo(Flat(position));
        StepSeconds(0.7f);
    }
    // Looks among inactive children too, as the tool need not be switched on at the moment of
    // asking.
    ToolVisualType ToolLook() const {
        return aspects->Object().GetComponentInChildren<ToolVisual>(Inactive::Include)->VisualType();
    }
    // The window is recognised by its refusal button. The widget that replaces it has a reward
    // button instead, so it does not count as an open window.
    static bool IsWindowOpen() { return static_cast<bool>(FindButton("OnPressNoThanks")); }

    Ref<CharacterAspectsController> aspects;
    Ref<PlayerMovement> movement;
    Ref<BackPackController> backPack;
    Ref<MiningUnit> miner;
};

TEST_F(AspectsTest, TimedAspectsTakeEffectSurviveARestartAndEnd) {
    Play();
    const float speed = movement->CurrentSpeed();
    const int capacity = backPack->MaxThingsCount();
    constexpr std::array kTimed{AspectType::EnchantedTools, AspectType::Backpack, AspectType::RidingAnimal};
    for (AspectType type : kTimed) aspects->AddAspect(type);
    // Twice the normal capacity fits only because the backpack aspect was granted just before. The
    // order of these two steps matters.
    backPack->AddDebugThing(Assets::Load<ThingConfig>("Things/Block-Stone"), 2 * capacity);
    StepSeconds(11);

    Replay();
    EXPECT_NEAR(aspects->GetAspectOfType(AspectType::Backpack)->CurrentDuration(), 170, 0.5f);
    EXPECT_EQ(backPack->Count(), 2 * capacity);
    EXPECT_EQ(movement->CurrentSpeed(), 2 * speed);
    EXPECT_EQ(miner->MineMiltiplier(), 2);
    EXPECT_EQ(ToolLook(), ToolVisualType::Enchanted);

    // A better tool waits for the enchantment's end.
    for (int i = 0; i < 2; ++i)
        Game::CharacterUpgradesController().UpgradeCharacteristics(UpgradeType::MineExtraChance, false);
    EXPECT_EQ(ToolLook(), ToolVisualType::Enchanted);

    for (AspectType type : kTimed) RunOut(type);
    EXPECT_EQ(backPack->MaxThingsCount(), capacity);
    // The capacity falls back but the load does not: with room for 10 again, 20 things would stay
    // on the back.
    EXPECT_EQ(backPack->Count(), 2 * capacity);
    EXPECT_EQ(movement->CurrentSpeed(), speed);
    EXPECT_EQ(miner->MineMiltiplier(), 1);
    // The two upgrades bought during the enchantment show now that it is over.
    EXPECT_EQ(ToolLook(), ToolVisualType::Stone);
    // A second restart shows that the end of the aspects was saved as well, and that loading does
    // not trim an overfull backpack to its capacity.
    Replay();
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::RidingAnimal));
    EXPECT_EQ(backPack->Count(), 2 * capacity);
    EXPECT_EQ(backPack->MaxThingsCount(), capacity);
}

TEST_F(AspectsTest, GrantingAgainRestartsTheTimeWithoutAnEvent) {
    SetRemote("adsBonusData", R"({"eToolsData": {"use": true, "infinite": false}})");
    Play();
    const Trackable listener;
    int added = 0;
    aspects->OnAspectAdded.Subscribe(&listener, [&] { ++added; });
    aspects->AddAspect(AspectType::EnchantedTools);
    // Makes the outcomes tell apart: an ignored second grant would leave about 178 s and an added
    // one about 358 s, while a restarted clock shows 180 s.
    StepSeconds(2);
    aspects->AddAspect(AspectType::EnchantedTools);
    EXPECT_EQ(aspects->GetAspectOfType(AspectType::EnchantedTools)->CurrentDuration(), 180);
    // With this remote data the multiplier is 3, against 2 in the test above, which sets none.
    EXPECT_EQ(miner->MineMiltiplier(), 3);
    // The subscription was made before the first grant, so that one is counted and the renewal is
    // not.
    EXPECT_EQ(added, 1);
}

TEST_F(AspectsTest, RemoteToolsThatWouldMineNothingAreRefused) {
    SetRemote("adsBonusData", R"({"eToolsData": {"use": true, "miningCoefficient": 0}})");
    Play();
    // The error has been logged by the time Play returns, so the bad coefficient is found before
    // an aspect asks for it.
    ExpectError("expected a number of at least 1");
    aspects->AddAspect(AspectType::EnchantedTools);
    EXPECT_GT(miner->MineMiltiplier(), 1) << "the shipped tools";
}

TEST_F(AspectsTest, InfiniteAspectsEndWithTheLevelUnlessTheyWereBought) {
    Play();
    aspects->AddAspect(AspectType::SeveralFarmers);
    aspects->AddAspect(AspectType::UpgradeSeveralFactories);
    aspects->AddAspect(AspectType::Backpack);
    // Granted through the infinite aspects module instead of AddAspect. This is the route that
    // stands for a purchase, and the one that is still infinite after the level is finished.
    CharacterAspectsController::InfiniteAspectsModule().AddInfiniteAspect(AspectType::RidingAnimal);
    Replay();
    EXPECT_TRUE(aspects->GetAspectOfType(AspectType::SeveralFarmers)->IsInfinite());
    EXPECT_TRUE(aspects->GetAspectOfType(AspectType::UpgradeSeveralFactories)->IsInfinite());

    // The restart above kept the infinite aspects; finishing the level is what ends them.
    FindComponent<InGameControllerBase>()->FinishLevel();
    Replay();
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::SeveralFarmers));
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::UpgradeSeveralFactories));
    // The backpack was granted with a time limit, so it is still held after the finish but not
    // infinite.
    EXPECT_FALSE(aspects->GetAspectOfType(AspectType::Backpack)->IsInfinite());
    EXPECT_TRUE(aspects->GetAspectOfType(AspectType::RidingAnimal)->IsInfinite());
}

TEST_F(AspectsTest, ADamagedSlotIsLoggedAndTheOthersAreRestored) {
    Prefs::SetInt("spcntscnt", 2'000'000'000);
    // Slot 0 holds a kind without a config and slot 1 a good one that comes back as the backpack.
    // The bad slot is first, so a restore that stopped there would lose the other.
    for (const auto& [slot, kind] : {std::pair(0, 77), {1, 1}}) {
        Prefs::SetInt(CharacterAspectsController::GetAspectIndexKey(slot), kind);
        Prefs::SetFloat(CharacterAspectsController::GetAspectDurationKey(slot), 30);
    }
    Play();
    ExpectError("Can't find config for 77");
    EXPECT_TRUE(aspects->HasAspectOfType(AspectType::Backpack));
}

TEST_F(AspectsTest, TheToolOfferOpensTheWindowOnceAndThenShowsItsWidget) {
    Play();
    // Raises the mining event directly, without any real mining. 60 strikes bring no offer and the
    // 61st does.
    for (int strike = 0; strike < 60; ++strike) miner->OnMine.Invoke({});
    EXPECT_FALSE(FindComponent<EnchantedToolsOfferObject>());
    miner->OnMine.Invoke({});
    StepSeconds(1.2f);
    // Both places are noted now: the player's present spot lies away from the offer, and leaving
    // for it and returning makes a second approach.
    const Vec3 away = movement->Object().Position(),
               offer = FindComponent<EnchantedToolsOfferObject>()->Object().Position();

    StandAt(offer);
    Press("OnPressNoThanks");
    StandAt(away);
    StandAt(offer);
    EXPECT_FALSE(IsWindowOpen());
    Press("OnPressReward");
    // A skipped ad grants nothing and leaves the widget in place, so the same button can be
    // pressed again.
    SkipAd();
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::EnchantedTools));
    Press("OnPressReward");
    WatchAd();
    StepSeconds(0.7f);
    EXPECT_TRUE(aspects->HasAspectOfType(AspectType::EnchantedTools));
    EXPECT_FALSE(FindComponent<EnchantedToolsOfferObject>());
}

TEST_F(AspectsTest, TheBackpackOfferComesLateAndGoesOnceTaken) {
    Play();
    // The ref is kept because the object is asked at the end whether it was switched off.
    const Ref<SceneObject> offer = FindComponent<BackPackSpawner>()->Object();
    StandAt(offer->Position());
    // The player has stood at the offer from the start, so the window is held back by time and not
    // by distance.
    StepSeconds(55);
    EXPECT_FALSE(IsWindowOpen());
    ASSERT_TRUE(StepUntil(IsWindowOpen));
    Press("OnPressShowAds");
    WatchAd();
    StepSeconds(0.7f);
    EXPECT_TRUE(aspects->HasAspectOfType(AspectType::Backpack));
    EXPECT_FALSE(offer->IsActive());
}

TEST_F(AspectsTest, NoOfferWindowLiesUnderTheFinishPanel) {
    Play();
    StandAt(FindComponent<BackPackSpawner>()->Object().Position());
    ASSERT_TRUE(StepUntil(IsWindowOpen, 70));
    FindComponent<InGameControllerBase>()->FinishLevel();
    StepSeconds(1);
    // The pig's window comes within 170 s in the test below. Waiting as long here covers that
    // offer as well as the backpack's.
    EXPECT_FALSE(StepUntil([] { return static_cast<bool>(FindComponent<AdsItemPanel>()); }, 170)) << "nor the pig's";
}

TEST_F(AspectsTest, ADeclinedPigGoesHomeWhereItCanStillBeRidden) {
    Play();
    // Read before the pig sets out, as its return is measured against this spot.
    const Vec3 home = FindComponent<RidingAnimalController>()->Object().Position();
    ASSERT_TRUE(StepUntil(IsWindowOpen, 170));
    const Ref<SceneObject> pig = FindComponent<PigAnimal>()->Object();
    EXPECT_LT(Distance(pig->Position(), movement->Object().Position()), 3);
    Press("OnPressNoThanks");
    ASSERT_TRUE(StepUntil([&] { return Distance(pig->Position(), home) < 0.01f; }, 30));

    StepSeconds(1);
    StandAt(home);
    Press("OnPressReward");
    WatchAd();
    EXPECT_TRUE(aspects->HasAspectOfType(AspectType::RidingAnimal));
    EXPECT_FALSE(pig->IsActive());
    // While it is ridden the pig in the world is switched off. It must come back when the aspect
    // ends.
    RunOut(AspectType::RidingAnimal);
    EXPECT_TRUE(pig->IsActive());
}

TEST_F(AspectsTest, ThePigOpensNoWindowOverTheFinishOfALevel) {
    Play();
    // Finishes the level as soon as the pig exists, before its window has opened.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindComponent<PigAnimal>()); }, 170));
    FindComponent<InGameControllerBase>()->FinishLevel();
    StepSeconds(15);
    // The pig still reaches the player, so the missing window is not merely due to a pig that
    // stayed away.
    EXPECT_LT(Distance(FindComponent<PigAnimal>()->Object().Position(), movement->Object().Position()), 3);
    EXPECT_FALSE(FindComponent<AdsItemPanel>());
}

}  // namespace
}  // namespace game
