/*
 * Runs small controllers, written as JSON, on a three-level puppet and compares the leg's pose
 * with values worked out by hand. A controller's states move named parts, transitions and blends
 * choose between states, and events call the puppet's operations, which leave letters in a string.
 * Layers, mounts and sequences are built on the same channels. Build or Animate has to run first,
 * since the references to the leg and the animator are filled there.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/animator_controller.h"
#include "engine/animation/sequence_player.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

// Gives the animator something to act on: two fields that channels can drive and two operations
// that events can call. The order of the letters in steps shows which events ran and how often.
struct Puppet : Component {
    static void Describe(Schema<Puppet>& schema) {
        schema.Field("tint", &Puppet::tint);
        schema.Field("level", &Puppet::level);
        schema.Operation("Left", &Puppet::Left);
        schema.Operation("Right", &Puppet::Right);
    }

    void Left() { steps += 'L'; }
    void Right() { steps += 'R'; }

    Color tint;
    float level = 0;
    std::string steps;
};
REGISTER_TYPE(Puppet);

class AnimatorTest : public RuntimeTest {
protected:
    void SetUp() override {
        // A sixteenth of a second has an exact binary form, so 8 frames make exactly 0.5 and most
        // poses can be compared without a tolerance. It is set before the base class starts the
        // runtime.
        frameSeconds = 1.0f / 16;
        RuntimeTest::SetUp();
    }

    /// A puppet whose child "Rig" has the component, and a "Leg" below that.
    void Build(std::string_view component) {
        // Doubled braces are literal ones for the formatter. The leg rests at (10, 1, 0) with
        // level 3, and the expected values in the tests start from these.
        puppet = Spawn<Puppet>(fmt::format(R"({{"Puppet": {{}}, "children": [{{"name": "Rig", {}, "children": [
            {{"name": "Leg", "position": [10, 1, 0], "Puppet": {{"level": 3}}}}]}}]}})",
                                           component));
        animator = puppet->Object().GetComponentInChildren<Animator>();
        leg = puppet->Object().FindNearest("Leg");
    }
    void Animate(std::string_view controller) { Build(fmt::format(R"("Animator": {{"controller": {}}})", controller)); }
    float LegX() const { return leg->LocalPosition().x; }

    Ref<Puppet> puppet;
    Ref<Animator> animator;
    Ref<SceneObject> leg;
};

TEST_F(AnimatorTest, ChannelsAreRelativeToTheAuthoredPoseAndTouchOnlyTheirParts) {
    Animate(R"({"states": {"Go": {"length": 1, "ease": "Linear", "keys": {
        "Leg:position.x": [0, 4], "Leg:Puppet.tint.a": [1, 0], "Leg:+Puppet.level": [0, 2],
        "Leg:active": {"0": true, "0.75": false}}}}})");
    Step();
    leg->SetLocalPosition({0, 7, 0});
    leg->GetComponent<Puppet>()->tint = kBlack;
    // With the earlier frame this makes 8, half of the state. The x offset is 2 on top of the
    // authored 10, not on the 0 written above, and y keeps its 7 because no channel drives it.
    // Alpha is set outright to 0.5, while the plus sign makes level relative: 3 + 1 = 4.
    Step(7);
    EXPECT_EQ(leg->LocalPosition(), Vec3(12, 7, 0));
    EXPECT_EQ(leg->GetComponent<Puppet>()->tint, kBlack.WithAlpha(0.5f));
    EXPECT_EQ(leg->GetComponent<Puppet>()->level, 4);
    EXPECT_TRUE(leg->IsActive());

    Step(16);
    EXPECT_FALSE(leg->IsActive());
    leg->SetLocalPosition(kZero);
    Step();
    EXPECT_EQ(LegX(), 0) << "a held pose leaves the object to the game";
    // Starting at 1 puts the state at its end, so the next frame writes the final offset once
    // more: 10 + 4 = 14.
    animator->Play("Go", 1);
    Step();
    EXPECT_EQ(LegX(), 14);
}

TEST_F(AnimatorTest, TransitionsFadeUseUpTriggersAndReturn) {
    Animate(R"({"parameters": {"Hit": "trigger", "Place": 0}, "states": {
            "Idle": {},
            "Hit": {"length": 1, "next": "Idle", "fade": 0, "keys": {"Leg:position.x": [8]}},
            "Win": {"length": 1, "events": {"0": "Left"}}},
        "transitions": [{"to": "Hit", "when": "Hit", "fade": 0.5}, {"to": "Win", "when": "Place == 2"}]})");
    animator->SetTrigger("Hit");
    // Four frames are 0.25 seconds, half of the 0.5 fade, so half of the offset 8 shows: 10 + 4.
    // After 14 more the state has passed its length and gone to Idle, and the spent trigger
    // doesn't start it again.
    Step(4);
    EXPECT_NEAR(LegX(), 14, 1e-4f);
    Step(14);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(LegX(), 10);

    animator->SetInteger("Place", 2);
    Step(40);
    EXPECT_EQ(puppet->steps, "L") << "a condition that stays true enters its state once";

    // The condition is cleared first, since Win could otherwise be entered again. Switching the
    // animator off and on returns it to its first state.
    animator->SetInteger("Place", 0);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->Play("Dance");
    ExpectError("has no state \"Dance\"");
}

TEST_F(AnimatorTest, ABlendMixesItsClipsAndRaisesTheEventsOfTheStrongerOnEveryLap) {
    Animate(R"({"parameters": {"Speed": 0}, "states": {"Move": {"blend": "Speed", "clips": [
        {"at": 0, "length": 1},
        {"at": 4, "length": 1, "keys": {"Leg:position.x": [4]}, "events": {"0": "Left", "0.5": "Right"}}]}}})");
    // Speed 3 lies three quarters of the way from 0 to 4, so the offset is 0.75 * 4 = 3. The
    // second clip is the stronger one, and 31 frames take it almost through two laps, with two
    // events in each.
    animator->SetFloat("Speed", 3);
    Step(31);
    EXPECT_EQ(LegX(), 13);
    EXPECT_EQ(puppet->steps, "LRLR");

    // One frame now covers 32 / 16 = 2 seconds, and both laps must still raise all their events.
    // At speed 1 the first clip is the stronger, and it has none.
    animator->SetSpeed(32);
    Step();
    EXPECT_EQ(puppet->steps, "LRLRLRLR");
    animator->SetFloat("Speed", 1);
    Step(4);
    EXPECT_EQ(puppet->steps, "LRLRLRLR");
}

TEST_F(AnimatorTest, ALayerOverridesOnlyWhatItAnimatesAndABaseIsExtended) {
    WriteContent("animations/Walker.json", R"({"states": {"Walk": {"keys": {"Leg:position": [[1, 1, 0]]}}}})");
    Animate(R"({"base": "Walker", "parameters": {"Kick": false}, "layers": [{
        "states": {"None": {}, "Kick": {"keys": {"Leg:position.x": [5]}}},
        "transitions": [{"to": "Kick", "when": "Kick", "fade": 0}]}]})");
    Step();
    EXPECT_EQ(leg->LocalPosition(), Vec3(11, 2, 0));
    animator->SetBool("Kick", true);
    Step();
    // The layer replaces the base offset on x, giving 10 + 5 rather than 10 + 1 + 5, while y keeps
    // the offset from the base.
    EXPECT_EQ(leg->LocalPosition(), Vec3(15, 2, 0));
}

TEST_F(AnimatorTest, AMountPosesItsRiderFromRestAndGivesItBack) {
    Animate(R"({"states": {"Walk": {"length": 1, "loop": true, "keys": {"Leg:position.x": [1, 2, 1]}}}})");
    Step(3);
    SceneObject& mount = Spawn(R"({"active": false, "Animator": {"controller":
        {"takesOver": true, "states": {"Ride": {"keys": {"Leg:position.y": [5]}}}}}})");
    // The rig is attached while the mount is inactive, so it is already in place when the mount's
    // animator wakes and takes over. Its walk offset is dropped: x returns to 10 and y becomes 1 +
    // 5.
    animator->Object().SetParent(mount);
    mount.SetActive(true);
    Step(3);
    EXPECT_EQ(leg->LocalPosition(), Vec3(10, 6, 0));

    mount.SetActive(false);
    animator->Object().SetParent(nullptr);
    // Eight frames reach the middle key exactly, which shows that the walk began again from its
    // start instead of continuing after the three frames before the ride.
    Step(8);
    EXPECT_EQ(leg->LocalPosition(), Vec3(12, 1, 0));
}

TEST_F(AnimatorTest, BrokenContentIsNamed) {
    // These fail while the text is being read, without any object. The two scale keys have no
    // length to spread over, so their times can't rise.
    const std::pair<const char*, const char*> unreadable[] = {
        {R"({"states": {"A": {"next": "B"}}})", "no state \"B\""},
        {R"({"states": {"A": {}}, "transitions": [{"to": "A", "when": "Go"}]})", "no parameter \"Go\""},
        {R"({"states": {"A": {"keys": {"scale": {"0 Wobble": 1}}}}})", "no ease \"Wobble\""},
        {R"({"states": {"A": {"keys": {"scale": [0, 1]}}}})", "must rise"},
        {R"({"states": {"A": {"lenght": 1}}})", "unknown field \"lenght\""},
    };
    for (const auto& [text, message] : unreadable) {
        EXPECT_THAT([&] { Assets::FromText<AnimatorController>(text); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
    // These read without error, because a missing part, field or operation can't be noticed until
    // Validate compares the controller with the puppet.
    for (const char* state :
         {R"("keys": {"Arm:scale": [1]})", R"("keys": {"Leg:Puppet.size": [1]})", R"("events": {"0": "Lift"})"}) {
        Animate(fmt::format(R"({{"states": {{"A": {{{}}}}}}})", state));
        EXPECT_THROW(static_cast<Component&>(*animator).Validate(), ContentError) << state;
    }
    EXPECT_THROW(animator->RequireStates({"A", "Show"}), ContentError);
}

TEST_F(AnimatorTest, ASequencePlaysItsTracksAndEventsOnceAndSkipsWhatItJumpsOver) {
    Build(R"("SequencePlayer": {
        "clip": {"length": 2, "ease": "Linear", "keys": {"Leg:position.x": [0, 2]},
                 "events": {"0": "Left", "1": "Left", "end": "Right"}},
        "tracks": [{"type": "ActivationTrack", "target": "Leg", "clips": [{"start": 0.5}]}]})");
    const auto player = puppet->Object().GetComponentInChildren<SequencePlayer>();
    player->Play();
    // Play applies time 0 at once, before any frame: the leg's activation clip starts at 0.5, so
    // the leg is switched off.
    EXPECT_FALSE(leg->IsActive());
    Step(8);
    EXPECT_TRUE(leg->IsActive());
    player->Pause();
    Step(8);
    EXPECT_EQ(LegX(), 10.5f);

    // The jump from 0.5 to 1.5 passes the event at 1 without raising it, and playing on doesn't
    // repeat the one at 0. The steps are therefore one L from the start and one R from the end.
    player->SetTime(1.5f);
    player->Play();
    Step(16);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(leg->IsActive());
    EXPECT_EQ(puppet->steps, "LR");
    EXPECT_EQ(LegX(), 12);
    // A finished sequence holds its last pose of 12 until Stop restores the authored 10.
    player->Stop();
    EXPECT_EQ(LegX(), 10);
}

}  // namespace
}  // namespace engine
