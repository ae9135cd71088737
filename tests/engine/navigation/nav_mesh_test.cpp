/*
 * Checks path finding and agents in a running scene, where colliders and obstacles change what can
 * be walked on. OnBoot lays a floor for every test, and Crossing asks for a path along its length,
 * so its status tells whether something bars the way.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

class NavMeshTest : public RuntimeTest {
protected:
    // The top of the box lies at y 0, and it spans x -5 to 5 and z -15 to 15.
    void OnBoot() override { Spawn(R"({"BoxCollider": {"center": [0, -1, 0], "size": [10, 2, 30]}})"); }

    static PathStatus Crossing() { return NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}).status; }
};

TEST_F(NavMeshTest, FollowsWallsAndObstaclesAsTheyComeMoveAndGo) {
    for (const char* json :
         {R"({"BoxCollider": {"size": [12, 4, 1]}})", R"({"NavMeshObstacle": {"size": [12, 4, 1]}})"}) {
        ASSERT_EQ(Crossing(), PathStatus::Complete);
        SceneObject& wall = Spawn(json);
        EXPECT_EQ(Crossing(), PathStatus::Partial);
        // The wall is 12 wide and now covers x -1 to 11, which leaves the floor open from -5 to
        // -1.
        wall.SetPosition({5, 0, 0});
        EXPECT_EQ(Crossing(), PathStatus::Complete);
        wall.SetPosition(kZero);
        wall.SetActive(false);
        EXPECT_EQ(Crossing(), PathStatus::Complete);
        wall.SetActive(true);
        EXPECT_EQ(Crossing(), PathStatus::Partial);
        Destroy(wall);
        Step();
    }
    // Neither a solid on the Barrier layer nor a trigger may block the way, however large.
    Spawn(
        R"({"BoxCollider": {"size": [12, 4, 1], "layer": "Barrier"}, "SphereCollider": {"radius": 9, "isTrigger": true}})");
    EXPECT_EQ(Crossing(), PathStatus::Complete);
}

TEST_F(NavMeshTest, AnAgentWalksRoundAnObstacleAndStopsAtItsGoal) {
    Spawn(R"({"NavMeshObstacle": {"size": 4}})");
    const auto agent = Spawn<NavMeshAgent>(R"({"position": [0, 0, -8], "NavMeshAgent": {}})");
    ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
    ASSERT_TRUE(StepUntil([&] { return agent->Object().Position().z > 0; }));
    // The obstacle ends at x 2, so the agent must keep some clearance beyond it.
    EXPECT_GT(std::abs(agent->Object().Position().x), 2.2f);
    EXPECT_NEAR(Length(agent->Velocity()), 3.5f, 0.01f);
    StepSeconds(4);
    EXPECT_LT(Distance(agent->Object().Position(), Vec3(0, 0, 8)), 0.01f);
    EXPECT_EQ(agent->Velocity(), kZero);
}

}  // namespace
}  // namespace engine
