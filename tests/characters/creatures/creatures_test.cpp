/*
 * Checks fights and thefts among the creatures: whom the player strikes, how a sheep gives and
 * regrows wool, and how zombie waves rob factories and farms. Small yards written in JSON isolate
 * a rule, and shipped levels repeat the sheep and raid checks on real ground. The raid tests first
 * put a store in reach, wait for the wave, then switch the player's attack off or on to decide
 * whether the loot gets away. Things on the ground and in the backpack are counted together, so it
 * does not matter whether the player has picked something up yet.
 */
#include "characters/creatures/attacking_unit.h"
#include "characters/creatures/sheep_controller.h"
#include "characters/creatures/zombie_controller.h"
#include "engine/physics/character_controller.h"
#include "foundation/player/player_money_controller.h"
#include "support/game/yard_test.h"
#include "world/drops/drop_item_controller.h"
#include "world/durability/durability.h"
#include "world/production/factories/factory_config.h"
#include "world/production/factories/factory_controller.h"
#include "world/production/farms/farm_controller.h"
#include "world/things/back_pack_controller.h"

namespace game {
namespace {

class CreaturesTest : public YardTest {
protected:
    /// On the ground and on the player's back.
    int LooseThings() const {
        return static_cast<int>(FindComponent<DropItemController>()->GetActiveThings().size()) + BackPack().Count();
    }
};

TEST_F(CreaturesTest, ThePlayerStrikesTheFirstOfTheNearestTargetsThatIsSwitchedOn) {
    PlayYard(R"({"AttackTargetUnit": {}, "Durability": {"maxDurability": 2},
                 "at": [[15, 0, 4], [13, 0, 3], [17, 0, 3], [15, 0, 5.01]]})");
    // The indices below rely on the components coming in the order of the "at" list.
    const auto targets = FindComponents<Durability>();
    const auto health = [&] {
        std::vector<int> values;
        for (const auto& target : targets) values.push_back(target->CurrentDurability());
        return values;
    };
    // This target has taken one strike by now and keeps its 1 for the rest of the test.
    targets[0]->Object().SetActive(false);
    StepSeconds(1.1f);
    // The targets at x 13 and x 17 lie evenly on both sides of x 15, and the earlier one in the
    // list is struck.
    EXPECT_EQ(health(), (std::vector{1, 1, 2, 2}));
    StepSeconds(3);
    // The worn out target is still switched on and still first, so the attack does not move on to
    // its twin, and the player has no target.
    EXPECT_EQ(health(), (std::vector{1, 0, 2, 2}));
    EXPECT_FALSE(Player().GetComponent<AttackingUnit>()->CurrentTarget());
    // This leaves the target at z 5.01, which stays unstruck.
    targets[1]->Object().SetActive(false);
    targets[2]->Object().SetActive(false);
    StepSeconds(2);
    EXPECT_EQ(health()[3], 2);
}

/// In the yard, and on the meadow's own pasture.
class SheepTest : public CreaturesTest, public testing::WithParamInterface<bool> {};

TEST_P(SheepTest, GivesWoolFleesAndGrowsItBack) {
    using enum SheepController::SheepStates;
    const bool shipped = GetParam();
    const Vec3 pasture = shipped ? Vec3(6, 0, -15.5f) : Vec3(15, 0, 12);
    if (shipped) {
        Enter("Meadow2");
    } else {
        PlayYard(R"({"template": "Landscape/Pasture", "position": [15, 0, 12]})");
    }
    SheepController& sheep = *FindComponent<SheepController>();
    const SceneObject& wool = *sheep.Object().FindNearest("Wool");
    ASSERT_TRUE(StepUntil([&] { return sheep.State() == Eating; }, 15));

    for (int strike = 1; strike <= 4; ++strike) {
        sheep.Hit(Player());
        // Three strikes give two pieces each and the fourth finds nothing left: 2, 4, 6, 6.
        EXPECT_EQ(LooseThings(), 2 * std::min(strike, 3));
    }
    const float before = Distance(sheep.Object().Position(), PlayerPosition());
    StepSeconds(3.1f);
    EXPECT_EQ(sheep.State(), SlowRunningFromPlayer);
    EXPECT_GT(Distance(sheep.Object().Position(), PlayerPosition()), before + 3);
    EXPECT_EQ(wool.LocalScale(), kZero);

    // 9.8 s after the last strike the sheep is still bare, and a second later it has its first
    // health back. The regrowth must fall between the two.
    StepSeconds(6.7f);
    EXPECT_EQ(sheep.HealthCount(), 0);
    StepSeconds(1);
    EXPECT_EQ(sheep.HealthCount(), 1);
    // The wool is back at full size with the first point of health.
    EXPECT_EQ(wool.LocalScale(), kOne);
    ASSERT_TRUE(StepUntil([&] { return sheep.State() == Eating; }, 20));
    EXPECT_LT(Distance(sheep.Object().Position(), pasture), 6.5f);
}

// Names the cases Yard and Meadow in the test output, where the bare parameter would tell little.
INSTANTIATE_TEST_SUITE_P(Pastures, SheepTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Meadow" : "Yard"; });

class ZombieRaidTest : public CreaturesTest {
protected:
    // The store must be at least one complete JSON object, because the spawner follows it after a
    // comma. A test without a store passes "{}".
    void PlayRaids(std::string_view store) {
        PlayYard(std::string(store) + R"(, {"template": "Landscape/ZombieRaids",
            "ZombieSpawner": {"spawnedPositions": [[15, 0, 22], [2, 0, 22]]}})");
    }

    /// Leaves the sawmill with twenty planks on its way.
    Ref<FactoryController> PlayWithSawmill() {
        PlayRaids(
            R"({"template": "Buildings/Factory", "position": [6, 0, 6], "BuildableConstruction": {"builtByDefault": true},
            "overrides": {"Site": {"ThingsPattern": {"patternConfig": "Patterns/Sites/SawmillSite"}},
                          "Built": {"FactoryController": {"factoryConfig": "Factories/Sawmill"}}}})");
        StepSeconds(1);
        const auto sawmill = FindComponent<FactoryController>();
        // Ten pieces of input become the twenty planks, two for each. The player has to stand at
        // the intake for a while to hand them over, and then moves out of the way.
        BackPack().AddDebugThing(sawmill->FirstInThingConfig(), 10);
        Movement().TeleportTo(sawmill->InThingsPosition());
        StepSeconds(2);
        Movement().TeleportTo({18, 0, 9});
        return sawmill;
    }

    // Finds active zombies only. Those that went home are switched off and kept, so an empty list
    // does not mean that they were destroyed.
    static std::vector<Ref<ZombieController>> Zombies() { return FindComponents<ZombieController>(); }
};

TEST_F(ZombieRaidTest, ABrokenZombieStaysAwayAfterItsError) {
    WriteContent("models/Characters/Zombie/Head.json", "[");
    // Restarts after the file was replaced and before the level is played, so that the damaged
    // head is what gets loaded.
    Restart();
    PlayWithSawmill();
    // Past the 60 s at which the first wave is due.
    StepSeconds(65);
    EXPECT_TRUE(Zombies().empty());
    // A wave that shows itself takes the controls away for a while. A failed one must not leave
    // the player without them.
    EXPECT_FALSE(Movement().DisableInput());
    EXPECT_GE(ExpectError("models/Characters/Zombie/Head.json:1"), 1);
}

TEST_F(ZombieRaidTest, AWaveShowsItselfRobsAFactoryAndLeavesWithTheLoot) {
    const auto sawmill = PlayWithSawmill();
    ASSERT_TRUE(StepUntil([] { return !Zombies().empty(); }, 60));
    EXPECT_NEAR(Time::Now(), 60, 0.5f);
    EXPECT_TRUE(Movement().DisableInput());
    StepSeconds(4.1f);
    EXPECT_FALSE(Movement().DisableInput());
    ASSERT_EQ(Zombies().size(), 3u);
    // The whole stock has to be out before the robbery, or the count after it would mean nothing.
    ASSERT_EQ(sawmill->OutThingsCount(), 20);

    Player().GetComponent<AttackingUnit>()->SetEnabled(false);
    ASSERT_TRUE(StepUntil([] { return Zombies().empty(); }, 55));
    // Three zombies carry off six planks each: 20 less 18 leaves 2.
    EXPECT_EQ(sawmill->OutThingsCount(), 2);
    EXPECT_EQ(LooseThings(), 0);

    ASSERT_TRUE(StepUntil([] { return Zombies().size() == 3; }, 60));
    StepSeconds(1);
    // Only the first wave takes the controls away to show itself.
    EXPECT_FALSE(Movement().DisableInput());
    // Counting the inactive ones too still gives three, so the second wave is made of the same
    // objects as the first.
    EXPECT_EQ(FindComponents<ZombieController>(Inactive::Include).size(), 3u) << "they are used again";
    for (const auto& zombie : Zombies()) {
        // Zombies that are used again must come without the loot of their last raid.
        EXPECT_TRUE(zombie->GetComponent<BackPackController>()->IsEmpty());
        EXPECT_GT(Length(zombie->GetComponent<CharacterController>()->Velocity()), 1);
    }
}

TEST_F(ZombieRaidTest, ThreeStrikesWinTheLootBackAndPay) {
    PlayWithSawmill();
    AttackingUnit& attacker = *Player().GetComponent<AttackingUnit>();
    attacker.SetEnabled(false);
    ASSERT_TRUE(StepUntil([] { return !Zombies().empty(); }, 60));
    const Ref<ZombieController> thief = Zombies().front();
    // Waits until the thief is on its way home, when it has its loot with it.
    ASSERT_TRUE(StepUntil([&] { return thief->State() == ZombieController::ZombieStates::ReturnHome; }, 40));

    const int money = Game::PlayerMoneyController().MoneyCount();
    // The first two strikes shake one thing loose each, the third frees the remaining four, and
    // the fourth finds nothing: 1, 2, 6, 6.
    for (int loose : {1, 2, 6, 6}) {
        thief->DoDamage(attacker, 1);
        EXPECT_EQ(LooseThings(), loose);
    }
    // Paid once, although the zombie was struck again after it was beaten.
    EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), money + 10);
    StepSeconds(1.3f);
    EXPECT_FALSE(thief->Object().IsActive());

    thief->Object().SetPosition({15, 0, 22});
    // Called twice in a row: the second call must not leave the character controller with a step
    // offset of 0.
    thief->SetHome();
    thief->SetHome();
    StepSeconds(0.5f);
    EXPECT_GT(thief->GetComponent<CharacterController>()->StepOffset(), 0);
}

TEST_F(ZombieRaidTest, RobsAFarmToo) {
    PlayRaids(
        R"({"template": "Buildings/Farm", "position": [5, 0, 6], "BuildableConstruction": {"builtByDefault": true},
        "overrides": {"Site": {"ThingsPattern": {"patternConfig": "Patterns/Sites/ClayFarmSite"}},
                      "Built": {"FarmController": {"config": "Farms/ClayFarm"}}}})");
    Player().GetComponent<AttackingUnit>()->SetEnabled(false);
    StepSeconds(1);
    const auto farm = FindComponent<FarmController>();
    // Lets the farm produce at once instead of waiting for it.
    farm->RewindTime(30);
    StepSeconds(2);
    // An empty farm would meet the last expectation without having been robbed.
    ASSERT_FALSE(farm->IsEmpty());
    EXPECT_TRUE(StepUntil([&] { return farm->IsEmpty(); }, 110));
}

/// The canyon's own waves, on its own paths: the first is let be, the second is beaten.
TEST_F(ZombieRaidTest, RaidTheCanyonAndLeaveWithTheLootOrAreFoughtOff) {
    Enter("Canyon1");
    Build("SandPress");
    const auto press = FindObject("SandPress")->GetComponentInChildren<FactoryController>();
    AttackingUnit& attacker = *Player().GetComponent<AttackingUnit>();
    attacker.SetEnabled(false);
    const Vec3 aside(-12, 0, 3);
    // Hands over ten pieces of input, waits until the backpack is empty, then steps aside until at
    // least eight products lie ready. An assert in here leaves the lambda and not the test.
    const auto stock = [&] {
        BackPack().AddDebugThing(press->FirstInThingConfig(), 10);
        Movement().TeleportTo(press->InThingsPosition());
        ASSERT_TRUE(StepUntil([] { return BackPack().IsEmpty(); }, 5));
        Movement().TeleportTo(aside);
        ASSERT_TRUE(StepUntil([&] { return press->OutThingsCount() >= 8; }, 80));
    };

    stock();
    ASSERT_TRUE(StepUntil([] { return !Zombies().empty(); }, 90));
    ASSERT_TRUE(StepUntil([] { return Zombies().empty(); }, 120));
    // Eight or more lay ready before the wave, so fewer than eight means that some were taken.
    EXPECT_LT(press->OutThingsCount(), 8);
    EXPECT_EQ(LooseThings(), 0);

    // The first wave took from the stock, so the press is filled again for the second.
    stock();
    ASSERT_TRUE(StepUntil([] { return Zombies().size() == 3; }, 120));
    ASSERT_TRUE(StepUntil(
        [] {
            // True for an empty list as well, which is why three zombies are asserted first.
            return std::ranges::all_of(Zombies(), [](const auto& zombie) {
                return zombie->State() == ZombieController::ZombieStates::ReturnHome;
            });
        },
        60));
    const int money = Game::PlayerMoneyController().MoneyCount();
    // Switched on only now that the zombies have turned for home, so the fight is about winning
    // loot back.
    attacker.SetEnabled(true);
    // Follows whichever zombie is first in the list, one step to its right, for a second at a
    // time. The limit of 60 rounds ends a chase that gets nowhere.
    for (int chase = 0; !Zombies().empty(); ++chase) {
        ASSERT_LT(chase, 60);
        Movement().TeleportTo(Flat(Zombies().front()->Object().Position()) + kRight);
        StepSeconds(1);
    }
    // The quest of collecting the loot may pay as well.
    EXPECT_GE(Game::PlayerMoneyController().MoneyCount(), money + 30);
    EXPECT_GT(BackPack().CountOfThings(press->Config()->OutInfos.front().Thing), 0) << "the loot came back";
}

TEST_F(ZombieRaidTest, SkipsWavesWhileEnoughAreAbout) {
    PlayRaids("{}");
    // Far from the raiders, so they are not beaten and their number shows the spawner's own limit.
    Movement().TeleportTo({50, 0, 3});
    // 257 s leave room for four waves at 63 s each. Four waves of three would make 12 zombies, but
    // no more than 6 are about.
    StepSeconds(4 * 63 + 5);
    EXPECT_EQ(Zombies().size(), 6u);
}

}  // namespace
}  // namespace game
