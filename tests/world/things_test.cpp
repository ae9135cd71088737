/*
 * Runs the item systems of the world in small scenes: pile layouts, flights to a new owner, the
 * backpack, dropped items, chests, and the triggers that hand out or take resources. A test
 * usually starts a scene with Play(), acts through components it looks up there, lets game time
 * pass with Step() or StepSeconds(), and then compares what is carried or shown. Time has to be
 * stepped because flights, pick-ups and handovers progress with it. Replay() is used where state
 * must outlive a restart, and ExpectError() where a refusal is logged.
 */
#include "characters/upgrades/character_upgrades_controller.h"
#include "engine/render/outline.h"
#include "foundation/player/player_money_controller.h"
#include "world/chests/chest.h"
#include "world/drops/drop_item_controller.h"
#include "world/drops/drop_item_pick_up_unit.h"
#include "world/durability/durability.h"
#include "world/things/thing_position_helper.h"
#include "world/things/thing_storage.h"
#include "world/things/things_position_manager.h"
#include "world/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Piles, FillFromTheMiddleThenByRowsThenUpward) {
    using namespace ThingPositionHelper;
    // With a step of 2 and the default row width, a row is filled at x = 0, 2, -2, so index 1 lies
    // right of the middle.
    EXPECT_THAT(OneDirectionPill(1, 2), IsAt(Vec3(2, 0, 0)));
    EXPECT_THAT(OneDirectionPill(5, 2), IsAt(Vec3(-2, 0, 2)));
    // A layer holds 3 x 3 items, so index 9 is the first of the second layer and sits above the
    // middle at y = 2.
    EXPECT_THAT(OneDirectionPill(9, 2), IsAt(Vec3(0, 2, 0)));
    // In a row of five the order is 0, 1, -1, 2, -2, which puts index 4 at the far left.
    EXPECT_THAT(OneDirectionPill(4, 1, 5, 5), IsAt(Vec3(-2, 0, 0)));
    EXPECT_THAT(InDirectionPill(1, 2), IsAt(Vec3(2, 0, 2)));
    EXPECT_THAT(OutDirectionPill(17, 2), IsAt(Vec3(2, 2, -2)));
}

// Gives each test an item at the origin and a separate owner, so that a positive x means the item
// has moved towards a target on the right.
class FlightTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scene must be running before the lookup below, which finds the manager in it.
        Play();
        flights = FindComponent<ThingsPositionManager>();
        owner = SceneObject::Create("Owner");
        thing = wood->CrateOne(kZero);
    }

    Ref<ThingsPositionManager> flights;
    Ref<SceneObject> owner;
    ThingPtr thing;
};

TEST_F(FlightTest, ArcsAfterAMovingOwnerAndSettlesUnderIt) {
    flights->MoveToNewOwner(thing, owner, {.localPosition = kRight, .localScale = Vec3(0.5f), .punchOnEnd = false});
    StepSeconds(0.25f);
    EXPECT_GT(thing->Position().y, 0.5f);
    // Moving the owner in mid-flight shows that the target is followed rather than fixed at the
    // start: the item lands at 10 + 1 = 11 on x.
    owner->SetPosition({10, 0, 0});
    // Together with the first 0.25 seconds this makes 0.55, by which time the flight must be over.
    StepSeconds(0.3f);

    EXPECT_FALSE(flights->Contains(*thing));
    EXPECT_EQ(thing->Visual()->Parent(), owner);
    EXPECT_THAT(thing->Visual()->Position(), IsAt(Vec3(11, 0, 0)));
    EXPECT_THAT(thing->Visual()->LocalScale(), IsAt(Vec3(0.5f)));
}

TEST_F(FlightTest, ASecondFlightReplacesTheFirstAndAnArrivalMayStartAnother) {
    std::string arrivals;
    // Starts a new flight from inside the arrival callback of the last one, so the manager has to
    // cope with its flights changing while it reports an arrival.
    const auto flyOn = [&] {
        arrivals += "second ";
        flights->MoveToNewOwner(thing, nullptr, {.localPosition = kForward, .customFlyTime = -1});
    };
    flights->MoveToNewOwner(thing, owner, {.onArrive = {owner.Get(), [&] { arrivals += "first "; }}});
    Step(5);
    // Replaces the flight begun five steps earlier. The callback of that one must never run, which
    // is why "first " is missing from the result.
    flights->MoveToNewOwner(thing, owner, {.onArrive = {owner.Get(), flyOn}});
    StepSeconds(0.7f);

    EXPECT_EQ(arrivals, "second ");
    // The last flight had no owner, so the item ends without a parent and its local position
    // counts as a world position.
    EXPECT_FALSE(thing->Parent());
    EXPECT_THAT(thing->Position(), IsAt(kForward));
}

TEST_F(FlightTest, ADestroyedItemLetsGoOfItsVisual) {
    const Ref<SceneObject> visual = thing->Visual();
    flights->MoveToNewOwner(thing, owner, {.localPosition = kRight});
    // Destruction is delayed by 0.2 seconds, and the flight continues during that time.
    thing->Destroy(0.2f);
    Step(3);
    EXPECT_GT(visual->Position().x, 0) << "it flies on until its visual is returned";
    StepSeconds(0.2f);

    const ThingPtr heir = wood->CrateOne({5, 5, 5});
    // The new item has to receive the very same visual, otherwise the check after the next second
    // would prove nothing about the old flight.
    ASSERT_EQ(heir->Visual(), visual);
    StepSeconds(1);
    // Had the old flight kept its hold on the visual, it would have dragged it away from the new
    // item's place.
    EXPECT_THAT(visual->Position(), IsAt(Vec3(5)));
}

TEST_F(FlightTest, AnItemGoesWithAnOwnerThatIsDestroyedUnderWay) {
    flights->MoveToNewOwner(thing, owner, {});
    Destroy(owner);
    Step(2);
    EXPECT_TRUE(thing->IsDestroyed());
    EXPECT_FALSE(flights->Contains(*thing));
}

using BackPackTest = WorldTest;

TEST_F(BackPackTest, ASingleKindPileTakesVariantsAndOffersOnlyItsTop) {
    Play("{}", R"("BackPackController": {"keepsDifferentTypes": false},)");
    // A different config with the wood thing type, which is what lets it share a pile with wood.
    const auto* birch = Assets::FromText<ThingConfig>(R"({"ThingType": "ThingTypes/Block-Wood"})");
    Give(wood);
    Give(birch);
    // Stone is of another kind, so it is refused with the error expected below and does not show
    // up in the carried list.
    backPack->AddThing(stone->CrateOne(kZero), false);
    ExpectError("SaveThing: wrong thing!");

    EXPECT_THAT(Carried(), ElementsAre(wood, birch));
    // Birch lies on top, so wood cannot be had until birch is taken. GetThing() removes what it
    // returns, which is why the same request succeeds two lines on.
    EXPECT_FALSE(backPack->GetThing(wood));
    EXPECT_TRUE(backPack->GetThing(birch));
    EXPECT_TRUE(backPack->GetThing(wood));

    // The pile is empty by now, so the refusal of wood comes from this list and not from a kind
    // already carried.
    backPack->SetEstimatedThings({stone});
    EXPECT_FALSE(backPack->CanAddThing(wood));
    EXPECT_TRUE(backPack->CanAddThing(stone));
}

TEST_F(BackPackTest, AMixedPileClosesTheGapUnderSettledAndFlyingItems) {
    Play();
    Give(wood);
    Give(stone);
    StepSeconds(1);
    // Planks are still in the air when wood is taken from the bottom, while stone has settled.
    // Both must move down one place, to offsets 0 and 1.
    Give(planks);
    ASSERT_TRUE(backPack->GetThing(wood));
    StepSeconds(1);

    EXPECT_THAT(Carried(), ElementsAre(stone, planks));
    for (int i : {0, 1}) EXPECT_THAT(backPack->MyThings()[i]->Position(), IsAt(kFarAway + backPack->GetOffset(i)));
}

TEST_F(BackPackTest, CapacityFollowsThePlayersUpgradeAndTheMultiplierButDropsNothing) {
    Play("{}", R"("UserUnit": {"allowedUpgrades": ["Backpack"]},)");
    CharacterUpgradesController& upgrades = Game::CharacterUpgradesController();
    upgrades.UpgradeCharacteristics(UpgradeType::Backpack, false);
    const int slots = 27 + static_cast<int>(upgrades.GetUpgradeCharacteristicsValue(UpgradeType::Backpack));
    // Without a real gain from the upgrade the sums below would hold even if it were ignored.
    ASSERT_GT(slots, 27);

    backPack->IncreaseMaxBackpack(2);
    Give(wood, 1000);
    // The multiplier is set anew, not compounded: 2 and then 1 gives the plain number of slots.
    // With 30 slots, 60 items would stay carried over a limit of 30.
    backPack->IncreaseMaxBackpack(1);
    EXPECT_EQ(backPack->MaxThingsCount(), slots);
    EXPECT_EQ(backPack->Count(), 2 * slots);
    EXPECT_FALSE(backPack->CanAddThing(wood));
}

TEST_F(BackPackTest, ReloadsGroupedByItemAndLeavesNothingOfWhatDoesNotFit) {
    Play("{}", R"("BackPackController": {"savable": true},)");
    for (const ThingConfig* config : {wood, stone, wood, stone}) Give(config);
    // Four items were saved but only three fit now. They return grouped as wood, wood, stone,
    // stone, and the last stone is refused with an error.
    Replay("{}", R"("BackPackController": {"savable": true, "defaultThingsCount": 3},)");
    ExpectError("SaveThing: wrong thing!");

    EXPECT_THAT(Carried(), ElementsAre(wood, wood, stone));
    // One renderer for each carried item: the refused one must not leave its visual in the scene.
    EXPECT_EQ(FindComponents<Renderer>().size(), 3u);
}

TEST_F(BackPackTest, OutlinesTheItemsThatAskForItWhileItCarriesThem) {
    Play("{}", R"("Outline": {"width": 7, "enabled": false}, "ThingsOutlineController": {"baseOutline": "."},)");
    Give(wood);
    Give(Assets::FromText<ThingConfig>(R"({"UseOutlineOnBackpack": true, "DynamicVisualTemplate": {}})"));
    EXPECT_FALSE(backPack->MyThings()[0]->Visual()->GetComponent<Outline>());
    EXPECT_EQ(backPack->MyThings()[1]->Visual()->GetComponent<Outline>()->Width(), 7);
    // Null asks for no particular kind. An item that has been handed out no longer wears the
    // outline.
    EXPECT_FALSE(backPack->GetThing(nullptr)->Visual()->GetComponent<Outline>());
}

TEST_F(BackPackTest, AStockpileServesEachBodyForAsLongAsItStays) {
    Play(R"({"template": "Buildings/Stockpile", "ThingStorage": {"thing": "Things/Block-Wood"}})");
    const auto stockpile = FindComponent<ThingStorage>();
    const auto second = Spawn<BackPackController>(R"({"template": "World/Carrier", "position": [-2, 0, 0.5]})");
    Give(stone);
    Give(wood, 3);
    // Both carriers now stand at the stockpile, half a unit either side of the same spot.
    StandAt({-2, 0, -0.5f});
    StepSeconds(1);
    EXPECT_THAT(Carried(), ElementsAre(stone));

    // One body leaves while the other stays. The stay of the player must go on being served, and
    // the one who left must keep the wood it gets afterwards.
    second->Object().SetPosition(kFarAway);
    Step(2);
    second->AddDebugThing(wood, 1);
    Give(wood);
    StepSeconds(1);
    EXPECT_EQ(second->Count(), 1);
    // Three blocks from the first delivery and one from the second.
    EXPECT_EQ(stockpile->Count(), 4);

    StandAt({2, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(backPack->CountOfThings(wood), 4);
}

class DropTest : public WorldTest {
protected:
    // By default the item lands where the player stands. The controller is looked up in the scene,
    // so Play() must come first.
    ThingPtr Drop(const ThingConfig* config, Vec3 place = kFarAway) {
        const ThingPtr thing = config->CrateOne(place);
        FindComponent<DropItemController>()->AddItem(thing, place);
        return thing;
    }

    // Two slots only, so that a third item in reach has to stay on the ground.
    static constexpr auto kGatherer = R"("DropItemPickUpUnit": {}, "BackPackController": {"defaultThingsCount": 2},)";
};

TEST_F(DropTest, IsPickedUpAfterItsLockWhenInReachAndThereIsRoom) {
    Play("{}", kGatherer);
    const ThingPtr distant = Drop(wood, kFarAway + kRight * 2.1f);
    for (int i = 0; i < 3; ++i) Drop(stone);
    StepSeconds(0.45f);
    EXPECT_TRUE(backPack->IsEmpty());
    StepSeconds(0.2f);

    EXPECT_THAT(Carried(), ElementsAre(stone, stone));
    const auto drops = FindComponent<DropItemController>();
    // What remains is the distant wood and the third stone.
    EXPECT_EQ(drops->GetActiveThings().size(), 2u);

    // 2 + 49 makes 51, one above the limit of 50, and the distant wood was dropped before all the
    // others.
    for (int i = 0; i < 49; ++i) Drop(stone, kZero);
    EXPECT_TRUE(distant->IsDestroyed()) << "the oldest gives way to the 51st";
    EXPECT_EQ(drops->GetActiveThings().size(), 50u);
}

TEST_F(DropTest, GemsTurnIntoMoneyOnlyForThePlayersKindOfCarrier) {
    Play(
        R"({"template": "Characters/Farmer", "name": "Bot", "position": [9, 0, 0], "PlayerMovement": {"enabled": false}})",
        kGatherer);
    // The player takes no items now, yet the gem at his feet must still become money, while the
    // wood stays where it is.
    backPack->GetComponent<DropItemPickUpUnit>()->SetAbleGetItems(false);
    const auto* gem = Assets::Load<ThingConfig>("Things/Gem");
    Drop(gem);
    Drop(wood);
    Drop(gem, {9, 0, 0});
    StepSeconds(1.5f);

    EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), 5);
    EXPECT_TRUE(backPack->IsEmpty());
    // The bot stores its gem as an ordinary item, so only one of the two gems was paid out.
    EXPECT_EQ(FindObject("Bot")->GetComponent<BackPackController>()->CountOfThings(gem), 1);
}

TEST_F(DropTest, AChestSpillsItsLootOnceAndStaysGoneAfterARestart) {
    const std::string scene = R"({"template": "Props/ChestSpawner", "ChestSpawner": {"chestConfigs": ["Chests/Small"]},
        "children": [{"at": [[0, 0, 0], [10, 0, 0], [20, 0, 0], [30, 0, 0], [40, 0, 0]]}]})";
    Play(scene, R"("UserUnit": {},)");
    const auto chests = FindComponents<Chest>();
    ASSERT_EQ(chests.size(), 2u);
    // Noted before the restart, to show that the remaining chest comes back in its old place and
    // is not spawned at another point.
    const Vec3 unopened = chests[1]->Object().Position();

    StandAt(chests[0]->Object().Position());
    chests[0]->OpenChest();
    StepSeconds(3.3f);
    EXPECT_FALSE(chests[0]);
    EXPECT_EQ(FindComponent<DropItemController>()->GetActiveThings().size(), 4u);

    Replay(scene);
    ASSERT_EQ(FindComponents<Chest>().size(), 1u);
    EXPECT_THAT(FindComponent<Chest>()->Object().Position(), IsAt(unopened));

    Restart();
    SetRemote("disableChests", 1);
    Play(scene);
    EXPECT_FALSE(FindComponent<Chest>());
}

using ResourceTriggerTest = WorldTest;

TEST_F(ResourceTriggerTest, EachServesBackpacksAndIgnoresOtherBodies) {
    // The last entry puts a body without a backpack into each of the three triggers. After three
    // seconds none may have worn down the durability.
    Play(R"({"SphereCollider": {"isTrigger": true}, "SpawnTrigger": {"thingToSpawn": "Things/Block-Wood"}},
            {"position": [10, 0, 0], "SphereCollider": {"isTrigger": true}, "Durability": {"maxDurability": 12},
             "DestroyableSpawnTrigger": {"thingToSpawn": "Things/Block-Stone"}},
            {"position": [20, 0, 0], "SphereCollider": {"isTrigger": true},
             "ColoringTrigger": {"targetThing": "Things/Block-Wood"}},
            {"CharacterController": {}, "at": [[0, 0, 0], [10, 0, 0], [20, 0, 0]]})");
    StepSeconds(3);
    EXPECT_EQ(FindComponent<Durability>()->CurrentDurability(), 12);

    StandAt(kZero);
    StepSeconds(0.9f);
    StandAt({10, 0, 0});
    StepSeconds(7);
    EXPECT_THAT(Carried(), ElementsAre(wood, wood, wood, stone, stone));
    // Two stones have cost 10 of the 12 points.
    EXPECT_EQ(FindComponent<Durability>()->CurrentDurability(), 2);

    // Two visits to the coloring trigger take one block in all, from 3 to 2.
    for (const Vec3& place : {Vec3(20, 0, 0), kFarAway, Vec3(20, 0, 0)}) StandAt(place);
    EXPECT_EQ(backPack->CountOfThings(wood), 2);
}

TEST_F(ResourceTriggerTest, DurabilityChoosesTheStageAndThePiecesThatShow) {
    Play(R"({"name": "Rock", "Durability": {}, "DurabilityVisual": {"visuals": ["1", "2", "3", "4"]},
        "DestructionVisualProgressive": {"visuals": [{"Visual": "A"}, {"Visual": "B", "DurabilityFactor": 0.66},
                                                     {"Visual": "C", "DurabilityFactor": 0.33}]},
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}]})");
    // Letters are stages and digits are pieces. At 50 the factor 0.5 is below 0.66 but above 0.33,
    // hence B with two of four pieces. At 30 a started quarter still shows its piece, so 1.2
    // becomes 2. Going from 0 to 30 also checks that pieces come back.
    const std::pair<int, std::string> cases[] = {{100, "A1234"}, {75, "A123"}, {50, "B12"}, {0, "C"}, {30, "C12"}};
    for (const auto& [durability, expected] : cases) {
        FindComponent<Durability>()->SetCurrentDurability(durability);
        StepSeconds(0.4f);
        std::string shown;
        for (const SceneObject* child : FindObject("Rock")->Children()) shown += child->IsActive() ? child->Name() : "";
        EXPECT_EQ(shown, expected) << "at " << durability;
    }
}

}  // namespace
}  // namespace game
