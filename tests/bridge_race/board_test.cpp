/*
 * Checks the rules of the bridge race on a staged level: laying and climbing steps, crossing to
 * the next island, refilling slots, the bots' choice of bridge and brain, and the sums at gates.
 * Racers are put in place by teleport and then walked with real input, so the results come from
 * the running game. Expected numbers follow from the bricks each racer was given.
 */
#include "bridge_race/bots/bridge_bot_build_bridge_ai_state.h"
#include "bridge_race/bots/bridge_game_bot_ai_controller.h"
#include "bridge_race/islands/bridge_character_zone_identificator.h"
#include "engine/animation/animator.h"
#include "engine/ui/world_label.h"
#include "race_test.h"

namespace game {
namespace {

constexpr Vec3 kFootOfBridge{0, 0, 6};  // Of the middle bridge, "A2", which has twelve steps.

class BoardTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        StartStagedRace();
    }

    static BridgeController& Bridge() { return Get<BridgeController>("A2"); }
    static float StepUnder(std::string_view racer) { return Bridge().GetLineIndex(PositionOf(racer)); }

    // Starts a racer at the foot of a bridge with extra bricks and walks it forward for three
    // seconds. The offset x picks the bridge: -5 is A1, 0 is A2 and 5 is A3.
    void Climb(std::string_view racer, int bricks, float x = 0) {
        Stage(racer, kFootOfBridge + kRight * x, bricks);
        Walk(racer, kForward, 3);
    }
};

TEST_F(BoardTest, ARacerIsStoppedByItsOwnWallAndPassesTheOthers) {
    Climb("Red", 3);
    EXPECT_EQ(Bridge().GetThingsCount(ColorOf("Red")), 3);
    EXPECT_NEAR(StepUnder("Red"), 2.3f, 0.2f);

    Climb("Player", 6);
    EXPECT_EQ(Bridge().GetThingsCount(ColorOf("Player")), 6);
    // Six and not nine, because the player's bricks replace Red's three on the lowest steps.
    EXPECT_EQ(Bridge().TotalThingsCount(), 6);
    EXPECT_NEAR(StepUnder("Player"), 5.3f, 0.2f);

    // With no bricks, Yellow cannot get past the first step, although others have built above it.
    Climb("Yellow", 0);
    EXPECT_LT(StepUnder("Yellow"), 0.5f);
}

TEST_F(BoardTest, OwnStepsAreClimbedForFreeAndNothingIsLaidOnTheWayDown) {
    Climb("Player", 4);
    // Two more bricks make six steps only if the four laid before cost nothing to climb again.
    Climb("Player", 2);
    EXPECT_EQ(Bridge().GetThingsCount(ColorOf("Player")), 6);

    Walk("Player", -kForward, 0.3f);
    // Red builds below the player, who then walks down over the bridge with five fresh bricks and
    // must still hold all five at the bottom.
    Climb("Red", 2);
    Racer("Player").AddDebugThing(ColorOf("Player"), 5);
    Walk("Player", -kForward, 1);
    EXPECT_LT(StepUnder("Player"), -1);
    EXPECT_EQ(Racer("Player").Count(), 5);
}

TEST_F(BoardTest, CrossingClosesTheWayBackAndStocksTheNextIsland) {
    Climb("Player", 12);
    const auto& progress = Get<BridgeCharacterZoneIdentificator>("Player");
    ASSERT_EQ(progress.ActiveZoneId(), 1);
    EXPECT_EQ(progress.ActiveZone()->CountOf(ColorOf("Player")), 13);
    EXPECT_EQ(progress.ActiveZone()->CountOf(ColorOf("Red")), 0);

    // From the far side, both the bridge that was crossed and its neighbour must hold the player
    // back.
    for (const auto& [name, x] : {std::pair("A2", 0.0f), std::pair("A1", -5.0f)}) {
        Stage("Player", {x, 2, 18});
        Walk("Player", -kForward, 2);
        EXPECT_GT(PositionOf("Player").z, 15);
        EXPECT_FALSE(FindObject(name)->GetComponentInChildren<Animator>()->GetBool("Open"));
    }
    Stage("Red", {-5, 2, 14.5f});
    EXPECT_TRUE(FindObject("A1")->GetComponentInChildren<Animator>()->GetBool("Open")) << "it has not crossed yet";
}

TEST_F(BoardTest, ABotLeftBehindThinksSharperUntilItCatchesUp) {
    const auto& bot = Get<BridgeGameBotAIController>("Yellow");
    Climb("Player", 12);
    EXPECT_EQ(bot.CurrentBrain()->Name(), "CatchUp");
    // Yellow crosses by A3, which puts it level with the player again and ends the catching up.
    Climb("Yellow", 12, 5);
    EXPECT_EQ(bot.CurrentBrain()->Name(), "Steady");
}

TEST_F(BoardTest, ASlotIsRefilledWhenItsBrickIsLaidAndNotBefore) {
    const GroundItemZone& island = Get<GroundItemZone>("Start");
    const ThingConfig* blue = ColorOf("Player");
    Get<GroundItemPickUpUnit>("Player").SetEnabled(true);
    // Visits the nearest filled slot until none is left. If slots refilled on pick-up, this loop
    // would not run dry.
    while (const auto* slot = island.GetClosestThingInfo(blue, kZero)) {
        Stage("Player", slot->Position);
        ASSERT_TRUE(StepUntil([slot] { return !slot->CurrentThing; }, 1));
    }
    EXPECT_EQ(Racer("Player").Count(), island.CountOf(blue));

    // Adds no bricks, so the steps are laid with those just collected, and that is what refills
    // the island.
    Climb("Player", 0);
    EXPECT_TRUE(island.HasThingsOfConfig(blue));
}

TEST_F(BoardTest, ABotPrefersItsOwnBridgeThenTheEmptiestThenTheNearest) {
    const auto choice = [](std::string_view racer, float x) {
        const GroundItemZone& island = Get<GroundItemZone>("Start");
        return BridgeBotBuildBridgeAIState::FindBetterBridge(island, ColorOf(racer), kRight * x)->Object().Name();
    };
    Climb("Red", 3, -5);
    Climb("Yellow", 1, 0);
    Climb("Player", 1, 5);
    // Red asks from beside A3 and still gets A1, where its own bricks lie.
    EXPECT_EQ(choice("Red", 5), "A1");
    // Purple has built nowhere. A2 and A3 hold one brick each against three on A1, so the nearer
    // of the two wins.
    EXPECT_EQ(choice("Purple", -5), "A2");
    EXPECT_EQ(choice("Purple", 4), "A3");
    Climb("Red", 9, -5);
    // Nine more Red bricks on A1 turn Purple's choice to it, though A3 is closer.
    EXPECT_EQ(choice("Purple", 4), "A1");
}

TEST_F(BoardTest, AGateDoesItsSumOnceForARacerThatCarriesSomething) {
    struct Case {
        const char* operation;
        int variable, before, after;
        const char* label;
    };
    // The results stay between 0 and 40: 38 + 4 gives 40 and 5 - 8 gives 0. Division rounds down,
    // so 7 / 2 is 3, and a divisor of 0 or -1 leaves the load as it was.
    for (const Case& c :
         {Case{"ToAdd", 4, 1, 5, "+4"}, Case{"ToAdd", 4, 38, 40, "+4"}, Case{"ToSubtract", 8, 5, 0, "-8"},
          Case{"Multiply", 3, 4, 12, "*3"}, Case{"Divide", 2, 7, 3, "/2"}, Case{"Divide", 2, 1, 0, "/2"},
          Case{"Divide", 0, 7, 7, "/0"}, Case{"Divide", -1, 7, 7, "/-1"}, Case{"ToAdd", 4, 0, 0, "+4"}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.before, c.label));
        // Stage adds to the load, so what the previous case left has to go first.
        Racer("Player").DestroyAll();
        Stage("Player", {0, 0, -2}, c.before);
        const Ref<SceneObject> gate = Spawn(fmt::format(
            R"({{"template": "Race/Gates/Add", "GateController": {{"currentOperation": "{}", "variable": {}}}}})",
            c.operation, c.variable));
        EXPECT_EQ(gate->GetComponentInChildren<WorldLabel>()->Text(), c.label);
        Walk("Player", kForward, 1);
        EXPECT_EQ(Racer("Player").Count(), c.after);
        // The reference turns false once the gate is destroyed. Only the racer with nothing to
        // carry leaves it standing, while a division by zero still uses it up.
        EXPECT_EQ(static_cast<bool>(gate), c.before == 0);
    }
}

}  // namespace
}  // namespace game
