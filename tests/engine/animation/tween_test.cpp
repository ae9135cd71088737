/*
 * Checks the easing curves and the tweens that move, scale and turn a box over time. Slide makes
 * the usual linear move along x, Then chains another tween behind it, and completion callbacks add
 * letters or words to a string that shows which ones ran. Tweens do their work as frames are
 * stepped, apart from Complete, which finishes a chain at once.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

class TweenTest : public RuntimeTest {
protected:
    void SetUp() override {
        frameSeconds = 1.0f / 16;
        RuntimeTest::SetUp();
        box = SceneObject::Create("Box");
    }

    float X() const { return box->LocalPosition().x; }
    Tween Slide(float x, float seconds) { return Tweens::LocalMove(*box, {x, 0, 0}, seconds).SetEase(Ease::Linear); }

    Ref<SceneObject> box;
    Trackable owner;
    std::string calls;
};

TEST(EaseTest, EveryEaseRunsFromRestToRestWithoutAJump) {
    // The loop relies on OutBounce being the last ease in the enumeration. Step is left out
    // because it jumps by design. For the others, a thousandth of the time may change the value by
    // at most 0.03.
    for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        if (ease == Ease::Step) continue;
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.03f) << i << " at " << step;
        }
    }
    EXPECT_FLOAT_EQ(Eased(*EaseNamed("OutQuad"), 0.5f), 0.75f);
    EXPECT_GT(Eased(*EaseNamed("OutBack"), 0.6f), 1.05f);
}

TEST_F(TweenTest, ASequenceStartsEachStepWhereAndWhenTheLastEnded) {
    Slide(1, 0.1f).SetDelay(0.5f).Then(Slide(2, 1)).OnComplete(&owner, [&] { calls += "done"; });
    Step(8);
    EXPECT_EQ(X(), 0);
    Step(8);
    // At 1.0 seconds the first move has been over since 0.6, between two frames. The second counts
    // from that moment, not from the next frame, and has covered 0.4 of the way from 1 to 2.
    EXPECT_NEAR(X(), 1.4f, 1e-4f);
    Step(20);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(calls, "done");
}

TEST_F(TweenTest, CompletingByTargetRunsTheWholeSequenceAndKillingRunsNoneOfIt) {
    Slide(1, 1).OnComplete(&owner, [&] { calls += "a"; }).Then(Slide(5, 1)).OnComplete(&owner, [&] { calls += "b"; });
    Tweens::Complete(*box);
    EXPECT_EQ(X(), 5);

    SceneObject& other = SceneObject::Create("Other");
    // This starts from 5, so half a second brings it to 7, where Kill leaves it. The chained scale
    // tween has another target but belongs to the same chain, so it never starts.
    Slide(9, 1).OnComplete(&owner, [&] { calls += "c"; }).Then(Tweens::Scale(other, kZero, 0.1f));
    Step(8);
    Tweens::Kill(*box);
    Step(32);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(other.LocalScale(), kOne);
    EXPECT_EQ(calls, "ab");
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    Slide(1, 0.5f);
    // With the time scale at 0 the slide stays at its start, while this tween counts real frame
    // time and finishes.
    Tweens::Scale(*box, kZero, 0.5f).RealTime();
    Step(16);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->LocalScale(), kZero);
}

TEST_F(TweenTest, ADestroyedTargetOrAThrowingCallbackHarmsNoOtherTween) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    Tweens::Move(doomed, kOne, 0.5f).OnComplete(&owner, [&] { calls += "doomed"; });
    Destroy(doomed);
    // The exception is logged, and the chain still goes on to its second move.
    Slide(1, 0.2f).OnComplete(&owner, [] { throw std::runtime_error("broken"); }).Then(Slide(3, 0.2f));
    Step(16);
    ExpectError("broken");
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(calls, "");
}

TEST_F(TweenTest, FlourishesReachTheirHeightAndEndAtRest) {
    Tweens::PunchScale(*box, Vec3(0.5f), 1);
    Tweens::ShakeRotation(*box, 1, 10, 4, 90);
    Tweens::LocalJump(*box, {4, 0, 0}, 2, 1, 1);
    // The peaks are gathered frame by frame because all three effects end at rest, so the final
    // pose alone would not show that they had happened.
    float largest = 0, highest = 0, steepest = 0;
    for (int frame = 0; frame < 16; ++frame) {
        Step();
        largest = std::max(largest, box->LocalScale().x);
        highest = std::max(highest, box->LocalPosition().y);
        steepest = std::max(steepest, Angle(box->LocalRotation(), Quat()));
    }
    EXPECT_NEAR(largest, 1.5f, 0.05f);
    EXPECT_NEAR(highest, 2, 0.01f);
    EXPECT_NEAR(steepest, 10, 0.5f);
    EXPECT_EQ(box->LocalScale(), kOne);
    EXPECT_EQ(box->LocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(box->LocalRotation(), Quat());
}

}  // namespace
}  // namespace engine
