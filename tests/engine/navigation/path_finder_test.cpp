/*
 * Builds a walkable surface from plain shapes, without a scene, and checks the paths and nearest
 * points found on it. Solids and obstacles go into the surface, and the finder works on the
 * surface's mesh. Find and Nearest therefore ask for the mesh before each query, so that earlier
 * changes are worked in. Random layouts are checked independently with shape sweeps and overlaps.
 */
#include "engine/navigation/path_finder.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/shape_queries.h"

namespace engine {
namespace {

Shape Box(Vec3 min, Vec3 max) {
    return Shape::Box((min + max) * 0.5f, max - min);
}

class PathFinderTest : public testing::Test {
protected:
    PathFinderTest() { Add(Box({-50, -1, -50}, {50, 0, 50})); }

    // Each solid gets a fresh id and so adds to the earlier ones instead of replacing them. The
    // ground takes id 1.
    void Add(const Shape& shape) { surface.SetSolid(++lastId, {shape}); }

    NavPath Find(Vec3 from, Vec3 to) {
        surface.Mesh();
        return finder.Find(from, to, kAllAreas);
    }

    std::optional<Vec3> Nearest(Vec3 point, float distance, AreaMask areas = kAllAreas) {
        surface.Mesh();
        return finder.Nearest(point, distance, areas);
    }

    // Must stay above the finder, which is initialised from its mesh.
    NavSurface surface;
    PathFinder finder{surface.Mesh()};
    NavSurface::Id lastId = 0;
};

TEST_F(PathFinderTest, CrossesOpenGroundInAStraightLine) {
    const NavPath path = Find({-41, 0, -33}, {37, 0, 12});
    EXPECT_EQ(path.status, PathStatus::Complete);
    // Two corners are just the start and the goal, so nothing bent the path.
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_LT(Distance(path.corners.back(), Vec3(37, 0, 12)), 0.01f);
}

TEST_F(PathFinderTest, KeepsClearOfHundredsOfObstaclesAsTheyComeAndGo) {
    RandomGenerator random(3);
    std::vector<Shape> blocks;
    for (int round = 0; round < 10; ++round) {
        blocks.clear();
        for (int id = 0; id < 300; ++id) {
            blocks.push_back(Shape::Box({random.Range(-25, 25), 0.5f, random.Range(-25, 25)}, kOne));
            // The ids repeat in every round, so the new blocks replace those of the round before.
            surface.SetObstacle(id, blocks.back());
        }
        const NavPath path = Find({-30, 0, random.Range(-9, 9)}, {30, 0, random.Range(-9, 9)});
        ASSERT_EQ(path.status, PathStatus::Complete);
        for (size_t i = 1; i < path.corners.size(); ++i) {
            const Vec3 leg = path.corners[i] - path.corners[i - 1];
            // A ball of radius 0.2 at half the height of the blocks is swept along each leg and
            // must touch none.
            const Shape walker = Shape::Sphere(path.corners[i - 1] + kUp * 0.5f, 0.2f);
            for (const Shape& block : blocks) ASSERT_FALSE(Sweep(walker, Normalized(leg), Length(leg), block));
        }
    }
    for (int id = 0; id < 300; ++id) surface.RemoveObstacle(id);
    EXPECT_EQ(Find({-30, 0, 0}, {30, 0, 0}).corners.size(), 2u);
}

TEST_F(PathFinderTest, LosesNoOpenGroundAmongTurnedProps) {
    RandomGenerator random(5);
    std::vector<Shape> props;
    for (int i = 0; i < 400; ++i) {
        const Vec3 place(random.Range(-45.0f, 45.0f), 1, random.Range(-45.0f, 45.0f));
        const Vec3 size(random.Range(0.1f, 4.0f), 2, random.Range(0.1f, 4.0f));
        props.push_back(Shape::Box(place, size, Euler(0, random.Range(0, 6) * 15, 0)));
        // Odd props become solids and even ones obstacles, so both kinds are tested side by side.
        i % 2 ? Add(props.back()) : surface.SetObstacle(i, props.back());
    }
    for (float x = -45; x < 45; x += 0.7f) {
        for (float z = -45; z < 45; z += 0.7f) {
            // The ball rests on the ground. Where it has room, the mesh must offer a point within
            // 0.2, or open ground was lost.
            const Shape room = Shape::Sphere({x, 1, z}, 1);
            if (std::ranges::any_of(props, [&](const Shape& prop) { return Overlap(room, prop); })) continue;
            ASSERT_TRUE(Nearest({x, 0, z}, 0.2f)) << x << ", " << z;
        }
    }
}

TEST_F(PathFinderTest, EndsBelowAPlateauUntilARampLeadsUp) {
    Add(Box({-5, 0, 10}, {5, 3, 20}));
    const Vec3 goal(3, 3, 12);
    const NavPath below = Find({0, 0, -20}, goal);
    EXPECT_EQ(below.status, PathStatus::Partial);
    // The goal lies 2 inside the plateau's edge. Heights are left out, and 2.8 allows for the
    // clearance kept from the wall.
    EXPECT_LT(Distance(Flat(below.corners.back()), Flat(goal)), 2.8f);

    const Quat tilt = Euler(-30, 0, 0);
    // Places the far upper edge of the ramp at (-3, 3, 10), flush with the plateau. Its length of
    // 8 at 30 degrees drops 4, so the lower end reaches below the ground and leaves no gap.
    Add(Shape::Box(Vec3(-3, 3, 10) + tilt * Vec3(0, -0.1f, -4), {3, 0.2f, 8}, tilt));
    const NavPath above = Find({0, 0, -20}, goal);
    EXPECT_EQ(above.status, PathStatus::Complete);
    EXPECT_LT(Distance(above.corners.back(), goal), 0.15f);
}

TEST_F(PathFinderTest, DoesNotMistakeTheGroundUnderABridgeForTheBridge) {
    Add(Box({-2, 3, -10}, {2, 3.3f, 10}));
    // The ground straight below the goal can be reached, but it must not count as arriving on the
    // deck.
    EXPECT_EQ(Find({-9, 0, 0}, {0, 3.3f, 0}).status, PathStatus::Partial);
    EXPECT_EQ(Find({-9, 0, 0}, {9, 0, 0}).corners.size(), 2u);
}

TEST_F(PathFinderTest, FindsTheNearestPointOnlyWithinReach) {
    EXPECT_LT(Distance(Nearest({80, 0, 3}, 1000).value(), Vec3(49.5f, 0, 3)), 0.3f);
    // The ground's corner is 3 away along each axis but about 5.2 in a straight line, which is
    // beyond the reach of 4.
    EXPECT_FALSE(Nearest({53, 3, 53}, 4));
    EXPECT_FALSE(Nearest(kZero, 5, ~kWalkableArea));
    EXPECT_EQ(Find({80, 0, 3}, kZero).status, PathStatus::Invalid);
}

}  // namespace
}  // namespace engine
