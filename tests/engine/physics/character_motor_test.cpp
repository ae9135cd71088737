/*
 * Moves a character body through loose shapes, with no physics world, and checks its speed,
 * footing and clearance. Frame is the heart: it works out the fall speed from the last frame's
 * ground, frees the body from solids, moves it, and returns the velocity that resulted. Feet, fall
 * speed and body carry over between frames, while each frame gets a new motor. Tests set up the
 * solids and feet first, then call Frame or Walk.
 */
#include "engine/physics/character_motor.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kSpeed = 5;
constexpr float kGravity = 9.81f;

/// A walker with gravity among loose solids, at the frame rate of the test's parameter.
class CharacterMotorTest : public testing::TestWithParam<int> {
protected:
    void AddBox(Vec3 min, Vec3 max) { solids.push_back(Shape::Box((min + max) * 0.5f, max - min)); }
    void AddFloor() { AddBox({-100, -1, -100}, {100, 0, 100}); }

    /// The velocity that came of one frame's wish.
    Vec3 Frame(Vec3 velocity) {
        // The ground found by the previous frame decides this: standing resets the fall, otherwise
        // gravity adds up frame by frame.
        fallSpeed = body.groundHeight ? 0 : fallSpeed + kGravity * delta;
        CharacterMotor motor(body, solids);
        const Vec3 start = motor.Unstick(feet);
        feet = motor.Move(start, (velocity - kUp * fallSpeed) * delta);
        // Measured from the freed position, so being pushed out of a solid does not count as
        // speed.
        return (feet - start) / delta;
    }

    void Walk(Vec3 direction, float seconds) {
        for (float time = 0; time < seconds; time += delta) Frame(Normalized(direction) * kSpeed);
    }

    float DeepestCut() const {
        float deepest = 0;
        // A gap is negative where shapes overlap, so its negation is the depth. Starting from 0
        // makes solids that are clear of the body count as no cut.
        for (const Shape& solid : solids) deepest = std::max(deepest, -Separate(body.ShapeAt(feet), solid).gap);
        return deepest;
    }

    const float delta = 1.0f / GetParam();
    std::vector<Shape> solids;
    CharacterBody body;
    Vec3 feet;
    float fallSpeed = 0;
};

TEST_P(CharacterMotorTest, GlidesOverAndAlongSeparateBlocksAtFullSpeed) {
    for (float x = 0; x < 30; ++x) {
        // Floor and wall are rows of unit blocks, so the body crosses a seam at every whole x and
        // must not catch on it.
        for (float z = -2; z < 1; ++z) AddBox({x, -1, z}, {x + 1, 0, z + 1});
        for (float y = 0; y < 2; ++y) AddBox({x, y, 1}, {x + 1, y + 1, 2});
    }
    feet = {0.5f, 0, 0};
    while (feet.x < 28) {
        // The wall takes the 4 towards it and must leave the 3 along it untouched.
        ASSERT_NEAR(Frame({3, 0, 4}).x, 3, 0.02f) << "at x " << feet.x;
        ASSERT_NEAR(feet.y, 0, 1e-3f);
        ASSERT_TRUE(body.groundHeight);
    }
    EXPECT_NEAR(feet.z, 1 - body.radius, 1e-3f);
}

TEST_P(CharacterMotorTest, StandsStillWhenPressedIntoAnyCorner) {
    for (float opening : {20.0f, 60.0f, 90.0f, 140.0f}) {
        solids.clear();
        AddFloor();
        for (float side : {-1.0f, 1.0f}) {
            const Quat turn = Euler(0, side * opening / 2, 0);
            // The inner faces of both walls pass through z 5 and enclose the opening angle. Each
            // wall runs 1 past that point, so the corner has no gap.
            solids.push_back(Shape::Box(Vec3(0, 1, 5) + turn * Vec3(-side * 0.5f, 0, -4), {1, 2, 10}, turn));
        }
        feet = kZero;
        Walk({0.1f, 0, 1}, 4);
        // Pushing slightly to one side must not make the body jitter or creep between the walls.
        for (int frame = 0; frame < 30; ++frame) ASSERT_LT(Length(Frame({0.5f, 0, kSpeed})), 0.02f) << opening;
    }
}

TEST_P(CharacterMotorTest, WalksUpAndDownLowStepsButNotHighOnes) {
    // The highest step that can be climbed lies between 0.4 and 0.45.
    for (auto [height, climbs] : {std::pair{0.1f, true}, {0.25f, true}, {0.4f, true}, {0.45f, false}, {1.0f, false}}) {
        for (float sideways : {0.0f, 2.0f}) {
            solids.clear();
            AddFloor();
            AddBox({-50, 0, 1}, {50, height, 50});
            feet = kZero;
            Walk({sideways, 0, 1}, 1.5f);
            EXPECT_NEAR(feet.y, climbs ? height : 0, 1e-3f) << height << " sideways " << sideways;
            while (feet.z > -1) {
                Frame({0, 0, -kSpeed});
                // Going back down, the body must follow the step's edge without a single frame in
                // the air.
                ASSERT_TRUE(body.groundHeight) << height;
            }
        }
    }
}

TEST_P(CharacterMotorTest, KeepsItsPaceAndFootingOnARampButCannotClimbASteepOne) {
    AddFloor();
    solids.push_back(Shape::Box({0, 0, 3}, {4, 0.2f, 40}, Euler(-35, 0, 0)));
    solids.push_back(Shape::Box({10, 0, 3}, {4, 0.2f, 40}, Euler(-65, 0, 0)));
    for (float speed : {kSpeed, -kSpeed}) {
        // Two seconds at any frame rate, which is 10 forward and then 10 back.
        for (int frame = 0; frame < 2 * GetParam(); ++frame) {
            ASSERT_NEAR(Frame({0, 0, speed}).z, speed, 0.02f);
            ASSERT_TRUE(body.groundHeight);
        }
        // The ramp leaves the floor near z 3, so at z 10 it has risen about 7 * tan 35 = 4.9. The
        // way back ends on the floor.
        EXPECT_EQ(feet.y > 4, speed > 0);
        // Exactly zero: gravity must not make a standing body slide.
        EXPECT_EQ(Frame(kZero), kZero);
    }
    feet = {10, 0, 0};
    Walk(kForward, 3);
    EXPECT_LT(feet.y, 0.01f);
}

TEST_P(CharacterMotorTest, NeverTunnels) {
    AddBox({-5, -0.01f, -5}, {5, 0, 5});
    AddBox({-5, 0, 2}, {5, 3, 2.01f});
    feet = {0, 50, 0};
    // At 20 frames a second this is a move of 5000 in one frame, against a floor 0.01 thick.
    Frame({0, -1e5f, 0});
    Frame({0, 0, 1e5f});
    EXPECT_NEAR(Distance(feet, Vec3(0, 0, 2 - body.radius)), 0, 2e-3f);
}

TEST_P(CharacterMotorTest, ComesOutOnTopOfBlocksThatGrowAroundIt) {
    AddFloor();
    for (float x = -6; x < 6; ++x) {
        for (float z = -6; z < 6; ++z) AddBox({x, 0, z}, {x + 1, 1, z + 1});
    }
    // Starts inside the blocks, close to a seam. Sideways there are only more blocks, so the way
    // out is up.
    feet = {0.3f, 0, 0.1f};
    Walk(kZero, 1);
    EXPECT_NEAR(feet.y, 1, 1e-3f);
}

TEST_P(CharacterMotorTest, RoamsAJumbleWithoutCuttingIntoItOrSpeedingUp) {
    RandomGenerator random(7);
    AddFloor();
    for (int i = 0; i < 60; ++i) {
        const Vec3 place = Flat(random.InsideUnitSphere()) * 12.0f;
        const Vec3 size(random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f));
        // Every fourth solid is a capsule. Of the boxes, the odd ones are turned freely and the
        // even ones stay upright.
        solids.push_back(i % 4 ? Shape::Box(place, size, i % 2 ? random.Rotation() : Quat())
                               : Shape::Capsule(place, size.x / 3, size.y, random.Rotation()));
    }
    feet = {0, 5, 0};
    for (int leg = 0; leg < 100; ++leg) {
        const Vec3 velocity = Normalized(Flat(random.InsideUnitSphere() * 12.0f - feet)) * kSpeed;
        for (int frame = 0; frame < GetParam(); ++frame) {
            const Vec3 result = Frame(velocity);
            ASSERT_LT(DeepestCut(), 2e-3f);
            // A slope can turn falling into sideways motion, so the fall speed is added to the
            // limit.
            ASSERT_LT(Length(Flat(result)), kSpeed + fallSpeed + 0.02f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, CharacterMotorTest, testing::Values(20, 60, 120));

}  // namespace
}  // namespace engine
