/*
 * Checks rotations, curves, random integers and stored dates against values worked out beforehand.
 * The tests share no state, and rotations are compared by distance or angle because float results
 * are seldom exact.
 */
#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Math, RotationsAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Z turns right to up, X turns up to forward, and Y turns forward back to right.
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
    // Pitches of 90 and 270 look straight down and up, where several sets of angles give the same
    // rotation, so rotations are compared instead of angles.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 40, 0), Vec3(270, 10, 25)}) {
        const Quat rotation = Euler(angles);
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.2f);
        EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.2f);
    }
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
}

TEST(Math, ACurvePassesThroughItsPointsAndStaysBetweenThem) {
    const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    // Past its last point the curve keeps that point's value.
    EXPECT_EQ(curve.Evaluate(7), 0);
    // A smooth curve could swing above its highest point, 1.1, between the two upper points.
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1.1001f);
    EXPECT_NEAR((Curve{{0, 0}, {2, 4}}).Evaluate(0.5f), 1, 1e-5f);
}

TEST(RandomGenerator, IntegerRangesLeaveOutTheirUpperEnd) {
    RandomGenerator random(7);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
    ASSERT_EQ(counts.size(), 3u);
    for (int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 120);
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(DateTime, TheStoredFormHoldsTicksAndKind) {
    const DateTime epoch = DateTime::FromUnixSeconds(0);
    EXPECT_EQ(epoch.ToBinaryText(), "5233041986427387904");
    const DateTime local(epoch.Ticks(), DateTime::Kind::Local);
    EXPECT_EQ(local.ToBinaryText(), "-8602016068854775808");
    EXPECT_EQ(DateTime::FromBinaryText(local.AddSeconds(90).ToBinaryText())->SecondsSince(epoch), 90);
    // The fourth text is the largest signed 64-bit number and the fifth does not fit in 64 bits.
    for (const char* text : {"", "soon", "12x", "9223372036854775807", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::FromBinaryText(text)) << text;
    }
}

}  // namespace
}  // namespace engine
