/*
 * Plays the first level to a point where work is half done, quits, enters again and compares two
 * snapshots of the progress. Bring does the hauling, PartOf finds the component to read, and
 * Progress gathers the values that have to come through the restart.
 */
#include "support/game/level_test.h"
#include "world/mining/blocks/mining_zone_solid.h"
#include "world/patterns/things_pattern.h"
#include "world/production/factories/factory_controller.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

class FirstLevelTest : public LevelTest {
protected:
    template <class T>
    static T& PartOf(std::string_view objectName) {
        // Inactive children are searched too, so a part is found even while it is switched off.
        return *FindObject(objectName)->GetComponentInChildren<T>(Inactive::Include);
    }

    void Bring(std::string_view thing, int count, std::string_view objectName, Vec3 offset, float seconds) {
        BackPack().AddDebugThing(Assets::Load<ThingConfig>(thing), count);
        StandAt(objectName, offset);
        StepSeconds(seconds);
    }

    static auto Progress() {
        // The tuple holds copies, so the snapshot taken before Restart doesn't depend on the
        // objects it was read from.
        return std::tuple(BackPack().Count(), PartOf<MiningZoneSolid>("Stone heap").ColumnHeights(),
                          PartOf<FactoryController>("Sawmill").OutThingsCount(),
                          PartOf<ThingsPattern>("StairWorks").FillRate(),
                          PartOf<ThingsPattern>("MainConstruction").FillRate());
    }
};

TEST_F(FirstLevelTest, AQuitInMidLevelLosesNoLoadPileHeapOrHalfBuiltSite) {
    Enter();
    const std::vector<uint8_t> untouchedHeap = PartOf<MiningZoneSolid>("Stone heap").ColumnHeights();
    Build("Sawmill");
    Bring("Things/Block-Wood", 3, "Sawmill", {-3, 0, 0}, 4);
    Bring("Things/Block-Wood Processed", 2, "StairWorks", {0, 0, -2}, 1);
    Bring("Things/Block-Wood Processed", 3, "MainConstruction", {0, 0, -4.2f}, 1);
    StandAt("Stone heap", {0, 0, -2.5f});
    StepSeconds(8);

    const auto before = Progress();
    const auto& [carried, heap, planks, stairWorks, cottage] = before;
    // These guards rule out an idle level: with nothing carried, mined or placed, a restart that
    // saved nothing could still pass.
    ASSERT_GT(carried, 0);
    ASSERT_NE(heap, untouchedHeap);
    ASSERT_GT(planks, 0);
    ASSERT_TRUE(stairWorks > 0 && stairWorks < 1) << stairWorks;
    ASSERT_GT(cottage, 0);

    Restart();
    Enter();
    EXPECT_EQ(Progress(), before);
}

}  // namespace
}  // namespace game
