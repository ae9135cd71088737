/*
 * Checks trigger and collision reports, character movement, rays and rigid bodies in a running
 * scene. TouchRecorder components write what they are told into one log per runtime, and Reports
 * steps the world and empties that log, so each call shows what happened since the last. Tests
 * often call it just to discard the reports of their setup. The expected lists also fix the order
 * in which reports arrive.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joint.h"
#include "engine/physics/raycast.h"
#include "engine/scene/lookup.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TouchLog {
    std::vector<std::string> lines;
};

/// Writes "a+b" when its object a is told that b came, "a-b" when b went, and "a!b" when they collided.
class TouchRecorder : public Component {
public:
    static void Describe(Schema<TouchRecorder>& schema) { schema.Field("usedUp", &TouchRecorder::usedUp); }

private:
    void OnTriggerEnter(Collider& other) override {
        Record("+", other);
        // Switches the object off in the middle of a report, before the other side has been told.
        if (usedUp) Object().SetActive(false);
    }
    void OnTriggerExit(Collider& other) override { Record("-", other); }
    void OnCollisionEnter(const Collision& collision) override { Record("!", collision.other); }

    void Record(const char* sign, const Collider& other) const {
        PerRuntime<TouchLog>().lines.push_back(Object().Name() + sign + other.Object().Name());
    }

    bool usedUp = false;
};
REGISTER_TYPE(TouchRecorder);

class PhysicsWorldTest : public RuntimeTest {
protected:
    void OnBoot() override {
        // The top of the floor lies at y 0.
        Spawn(R"({"name": "floor", "BoxCollider": {"center": [0, -1, 0], "size": [99, 2, 99]}})");
    }

    SceneObject& SpawnZone(std::string_view name, std::string_view recorder = "{}") {
        return Spawn(
            fmt::format(R"({{"name": "{}", "BoxCollider": {{"isTrigger": true, "size": 4}}, "TouchRecorder": {}}})",
                        name, recorder));
    }

    Ref<CharacterController> SpawnWalker() {
        return Spawn<CharacterController>(R"({"name": "w", "CharacterController": {}, "TouchRecorder": {}})");
    }

    std::vector<std::string> Reports() {
        Step(3);
        // Takes the lines and leaves the log empty for the next call.
        return std::exchange(PerRuntime<TouchLog>().lines, {});
    }
};

TEST_F(PhysicsWorldTest, TellsBothSidesOnceAndExitsBeforeEntries) {
    SpawnZone("a");
    SpawnZone("b").SetPosition({10, 0, 0});
    // Overlaps the zone before it, since both are 4 wide and only 1 apart.
    SpawnZone("c").SetPosition({11, 0, 0});
    EXPECT_THAT(Reports(), IsEmpty()) << "resting triggers ignore the floor and each other";
    const auto walker = SpawnWalker();
    EXPECT_THAT(Reports(), ElementsAre("a+w", "w+a"));
    walker->Move({10, 0, 0});
    // The walker leaves one zone and enters two in a single move, and both exits come before the
    // entries.
    EXPECT_THAT(Reports(), ElementsAre("a-w", "w-a", "b+w", "c+w", "w+b", "w+c"));
}

TEST_F(PhysicsWorldTest, ReportsTheEndOfAnOverlapToWhoeverRemains) {
    SceneObject& zone = SpawnZone("a");
    const auto walker = SpawnWalker();
    Reports();
    // Off and on again without a step between still has to end the old overlap and begin a new
    // one.
    walker->SetEnabled(false);
    walker->SetEnabled(true);
    EXPECT_THAT(Reports(), ElementsAre("a-w", "w-a", "a+w", "w+a"));
    zone.SetActive(false);
    // The zone is inactive and hears nothing, so the walker alone is told.
    EXPECT_THAT(Reports(), ElementsAre("w-a"));
    zone.SetActive(true);
    Reports();
    Destroy(walker->Object());
    EXPECT_THAT(Reports(), ElementsAre("a-w"));
}

TEST_F(PhysicsWorldTest, ATriggerThatGoesAsItIsEnteredLeavesNoHalfOverlap) {
    SpawnZone("a", R"({"usedUp": true})");
    SpawnWalker();
    // The walker was never told of the entry, so it must not be told of an exit either.
    EXPECT_THAT(Reports(), ElementsAre("a+w"));
}

TEST_F(PhysicsWorldTest, ATriggerMovedByItsParentMeetsOtherTriggers) {
    SpawnZone("a");
    SceneObject& cart = Spawn(R"({"position": [4.3, 0, 4.3], "rotation": [0, 45, 0]})");
    SpawnZone("b").SetParent(cart, Keep::LocalPose);
    Reports();
    // Seen along the diagonal, the corner of the first zone is 1.6 * 1.41 = 2.26 from the centre
    // of the turned one, whose side is 2 away, so they do not touch. At 3.2 the distance is 1.70
    // and they do.
    cart.SetPosition({3.6f, 0, 3.6f});
    EXPECT_THAT(Reports(), IsEmpty()) << "only their bounds overlap";
    cart.SetPosition({3.2f, 0, 3.2f});
    EXPECT_THAT(Reports(), ElementsAre("a+b", "b+a"));
}

TEST_F(PhysicsWorldTest, AWalkerPassesOnlyWhatItIgnores) {
    const auto wall = Spawn<BoxCollider>(R"({"position": [0, 0, 3], "BoxCollider": {"size": [9, 9, 1]}})");
    const auto walker = SpawnWalker();
    Step();
    walker->Move({0, 0, 5});
    // The velocity tells the distance covered, not the 5 asked for. The wall's near face is at z
    // 2.5, and the walker stops 0.35 before it.
    EXPECT_NEAR(walker->Velocity().z * Time::Delta(), 2.15f, 1e-3f);
    EXPECT_TRUE(walker->IsGrounded());
    wall->IgnoreCollision(*walker);
    // Switching the collider off and on must not make it forget whom it ignores.
    wall->Object().SetActive(false);
    wall->Object().SetActive(true);
    walker->Move({0, 0, 5});
    // The full 5 is added to the 2.15 from before, straight through the wall.
    EXPECT_NEAR(walker->Object().Position().z, 7.15f, 1e-3f);
}

TEST_F(PhysicsWorldTest, RaysHitSolidsOfTheirLayersNearestFirst) {
    SpawnZone("trigger");
    Spawn(R"({"name": "ball", "position": [0, 3, 0], "scale": 2, "SphereCollider": {"layer": "Water"}})");
    // The ray starts inside this box, which therefore must not be hit.
    Spawn(R"({"name": "around", "position": [0, 9, 0], "BoxCollider": {}})");
    const Ray down{{0, 9, 0}, -kUp};
    const std::vector<RaycastHit> hits = Physics::RaycastAll(down);
    // The ball and the floor. The trigger at the origin is left out.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "ball");
    EXPECT_NEAR(hits[0].distance, 5, 1e-3f);
    EXPECT_NEAR(Distance(hits[1].normal, kUp), 0, 1e-3f);
    // The ball is on the Water layer, so a ray for Default passes it and meets the floor.
    EXPECT_NEAR(Physics::Raycast(down, 20, {Layer::Default})->point.y, 0, 1e-3f);
    // Just short of the ball, which is hit at 5.
    EXPECT_FALSE(Physics::Raycast(down, 4.9f));
}

TEST_F(PhysicsWorldTest, ShoreWallsKeepAWalkerOnLandButLeaveTheWayToTheNextTerrainOpen) {
    const char* island =
        R"({"Terrain": {"legend": {"g": {"height": 1}}, "rows": ["ggg", "ggg"]}, "TerrainCollider": {}})";
    // Puts the same island in twice, the second 3 further along x, so that the two join without a
    // gap.
    Spawn(fmt::format(R"({{"children": [{0}, {{"position": [3, 0, 0], "children": [{0}]}}]}})", island));
    const auto walker = SpawnWalker();
    walker->Object().SetPosition(kUp);
    walker->Move({20, 0, 20});
    // Land ends at x 5.5 and z 1.5, and the walker stops 0.35 before both shores. An x beyond 2.5
    // shows that it crossed the join.
    EXPECT_NEAR(Distance(walker->Object().Position(), Vec3(5.15f, 1, 1.15f)), 0, 1e-2f);
}

TEST_F(PhysicsWorldTest, ABodyFallsLandsOnceAndFallsAgainWhenItsSupportGoes) {
    SceneObject& table = Spawn(R"({"name": "table", "position": [0, 2, 0], "BoxCollider": {"size": [4, 1, 4]}})");
    SceneObject& crate =
        Spawn(R"({"name": "c", "position": [0, 3.5, 0], "BoxCollider": {}, "Rigidbody": {}, "TouchRecorder": {}})");
    StepSeconds(2);
    // The table's top is at 2.5 and half the crate adds 0.5.
    EXPECT_NEAR(crate.Position().y, 3, 0.05f);
    // The crate lay on the table for many steps, yet the collision is told once.
    EXPECT_THAT(Reports(), ElementsAre("c!table"));
    Destroy(table);
    StepSeconds(2);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, SpringsCarryTheirWeightsUnlessTheyBreak) {
    LoadScene("Springs");
    StepSeconds(8);
    // A spring comes to rest where its pull equals the weight, so it sags by 3 * 9.81 / 20 = 1.47,
    // from 8 to about 6.53.
    EXPECT_NEAR(FindObject("Upper")->Position().y, 8 - 3 * 9.81f / 20, 0.15f);
    // The lower spring carries a third of that and stretches by 0.49.
    EXPECT_NEAR(FindObject("Upper")->Position().y - FindObject("Lower")->Position().y, 2 + 9.81f / 20, 0.15f);
    EXPECT_FALSE(FindObject("Too heavy")->GetComponent<Joint>());
    // A free fall of 8 seconds covers about 314, so -100 leaves ample time for the joint to break
    // first.
    EXPECT_LT(FindObject("Too heavy")->Position().y, -100);
}

}  // namespace
}  // namespace engine
