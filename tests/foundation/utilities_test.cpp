/*
 * Checks helpers that do not depend on each other: stored preferences, the object pool, event
 * delivery, camera and rotation maths, random picks, identifiers and component copying. The pool
 * tests carry state from line to line, because each push and pop changes which copy comes next.
 * Failures that are meant to happen are reported as errors, and ExpectError looks for them by part
 * of their text.
 */
#include "engine/physics/joint.h"
#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "foundation/pool/objects_pool.h"
#include "foundation/pool/objects_pool_helper.h"
#include "foundation/prefs/pref_bytes_extensions.h"
#include "foundation/prefs/pref_value.h"
#include "foundation/utilities/action_extensions.h"
#include "foundation/utilities/camera_extensions.h"
#include "foundation/utilities/component_extensions.h"
#include "foundation/utilities/random_helper.h"
#include "foundation/utilities/rotation_helpers.h"
#include "foundation/utilities/serializable_guid.h"
#include "support/engine/runtime_test.h"

namespace game {
namespace {

class UtilitiesTest : public RuntimeTest {};

TEST_F(UtilitiesTest, APreferenceIsWrittenOnlyWhenItChanges) {
    PrefBoolValue flag("flag", true);
    // This equals the default, so nothing is stored and the preference still counts as unsaved.
    flag.SetValue(true);
    EXPECT_FALSE(flag.HasSavedValue());
    flag.SetValue(false);
    // The fallback of -1 tells a stored false, which is 0, from a missing entry.
    EXPECT_EQ(Prefs::GetInt("flag", -1), 0);
    // Any number but zero reads as true. The default is false here, so the result must come from
    // the store.
    Prefs::SetInt("flag", 2);
    EXPECT_TRUE(PrefBoolValue("flag", false).Value());
}

TEST_F(UtilitiesTest, BytesAreStoredAsBase64AndAnythingElseReadsAsMissing) {
    using namespace PrefBytesExtensions;
    // The lengths of one, two and five bytes cover both forms of padding, and the bytes 0xff 0xfe
    // bring in the "/" of the alphabet.
    for (const auto& [bytes, text] : {std::pair("M", "TQ=="), {"Ma", "TWE="}, {"Man\xff\xfe", "TWFu//4="}}) {
        EXPECT_TRUE(SetBytesArray("key", bytes));
        EXPECT_EQ(Prefs::GetString("key"), text);
        EXPECT_EQ(GetBytesArray("key"), bytes);
    }
    // An empty result stands for a missing entry, so an empty array is refused rather than stored.
    EXPECT_FALSE(SetBytesArray("key", ""));
    ExpectError("The bytes array cannot have 0 entries when setting key");
    // In turn: padding left out, a character outside the alphabet, and too much padding.
    for (const char* text : {"TWE", "T!E=", "T==="}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(GetBytesArray("key"), "");
        ExpectError("is not Base64");
    }
}

TEST_F(UtilitiesTest, ThePoolReusesCopiesLastInFirstOutAndEachOnlyOnce) {
    const auto* crate = Assets::FromText<Template>(R"({"name": "Crate"})");
    const auto a = ObjectsPool::Pop(crate), b = ObjectsPool::Pop(crate), c = ObjectsPool::Pop(crate);
    // The second push of b must be ignored, or two later pops would hand out the same object.
    for (const auto& copy : {a, b, b, c}) ObjectsPool::Push(copy);
    EXPECT_FALSE(b->IsActive());
    // This is the copy on top of the stack, so the next pop has to pass over a destroyed object
    // and reach b.
    Destroy(c);
    Step();

    SceneObject& cart = Spawn(R"({"position": [5, 0, 0]})");
    // The offset is applied to the cart's position: (5, 0, 0) plus up gives (5, 1, 0).
    EXPECT_EQ(ObjectsPool::Pop(crate, cart, kUp), b);
    EXPECT_TRUE(b->IsActive());
    EXPECT_EQ(b->Position(), Vec3(5, 1, 0));
    EXPECT_EQ(ObjectsPool::Pop(crate), a);

    // The second argument delays the return, so the copy stays active for one second.
    ObjectsPool::Push(a, 1);
    StepSeconds(0.9f);
    EXPECT_TRUE(a->IsActive());
    StepSeconds(0.1f);
    EXPECT_FALSE(a->IsActive());

    // An object that the pool did not make is reported, but still switched off.
    ObjectsPool::Push(cart);
    ExpectError("ObjectsPool: Push object what not in pool! ");
    EXPECT_FALSE(cart.IsActive());
}

TEST_F(UtilitiesTest, AnEffectGoesBackToThePoolWhenSpentUnlessItWasDestroyed) {
    const auto pool = Spawn<ObjectsPool>(
        R"({"ObjectsPool": {"precache": [{"template": "Effects/BlockBreak", "PreCacheCount": 2}]}})");
    const auto* effect = Assets::Load<Template>("Effects/BlockBreak");
    // One copy of the effect holds two particle systems, hence the division.
    const auto liveEffects = [](Inactive inactive) { return FindComponents<ParticleSystem>(inactive).size() / 2; };
    EXPECT_EQ(liveEffects(Inactive::Include), 2u);
    EXPECT_EQ(liveEffects(Inactive::Skip), 0u);

    ObjectsPoolHelper::PlayParticle(effect, kUp);
    Step();
    EXPECT_EQ(liveEffects(Inactive::Skip), 1u);
    StepSeconds(1.5f);
    EXPECT_EQ(liveEffects(Inactive::Skip), 0u);

    const Ref<SceneObject> returned = ObjectsPool::Pop(effect);
    ObjectsPoolHelper::AutoPushToPoolParticle(returned);
    // Destroyed while the pool is still waiting for it to finish. The wait must end quietly and
    // not put a dead object back.
    Destroy(returned);
    StepSeconds(1.5f);
    EXPECT_EQ(liveEffects(Inactive::Include), 1u);
    const Ref<SceneObject> last = ObjectsPool::Pop(effect);
    // The pool held one copy and it is already out, so this pop has to make a new one.
    EXPECT_NE(ObjectsPool::Pop(effect), last);

    ObjectsPoolHelper::AutoPushToPoolParticle(nullptr);
    ObjectsPoolHelper::AutoPushToPoolParticle(Spawn("{}"));
    EXPECT_EQ(ExpectError("Can't overwatch null object!"), 1);
    EXPECT_EQ(ExpectError("Can't overwatch non particle object!"), 1);

    // The second pool is reported, and the first remains the instance.
    Spawn(R"({"ObjectsPool": {}})");
    Step();
    EXPECT_EQ(ExpectError("We has more than one ObjectsPool!"), 1);
    EXPECT_EQ(&ObjectsPool::Instance(), pool.Get());
}

TEST_F(UtilitiesTest, AFailingListenerEndsTheDeliveryButNotTheCaller) {
    Event<int> event;
    const Trackable owner;
    int sum = 0;
    event.Subscribe(&owner, [&](int value) { sum += value; });
    // Listeners run in the order they subscribed. The first adds 3, this one throws, and the third
    // is skipped, which leaves 3 and not 6.
    event.Subscribe(&owner, [] { throw std::runtime_error("boom"); });
    event.Subscribe(&owner, [&](int value) { sum += value; });
    ActionExtensions::SafeInvoke(event, 3);
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(ExpectError("SafeInfoke Exception: boom"), 1);
}

TEST_F(UtilitiesTest, ACameraKeepsItsViewWhenMovedOverTheGround) {
    SceneObject& camera = Spawn(R"({"position": [0, 10, -10], "rotation": [45, 0, 0]})");
    // Pitched down by 45 degrees from a height of 10, the camera looks at the origin. Keeping its
    // offset of (0, 10, -10) from the new target (3, 0, 4) gives (3, 10, -6).
    CameraExtensions::ReposCamera(camera, {3, 0, 4});
    EXPECT_LT(Distance(camera.Position(), Vec3(3, 10, -6)), 1e-4f);
    // Now it looks above the horizon and its view never meets the ground, so the position is
    // returned unchanged.
    camera.SetRotation(Euler(-10, 0, 0));
    EXPECT_EQ(CameraExtensions::GetReposCameraPosition(camera, kZero), camera.Position());
}

TEST_F(UtilitiesTest, RotationsArriveAtTheirTargets) {
    SceneObject& object = SceneObject::Create("Vane");
    // The pool serves only as a host for the routine. At 90 degrees a second, a quarter turn is
    // half done after 0.5 s and over after 1 s.
    const auto turn = ObjectsPool::Instance().StartRoutine(TransformHelpers::RotateToDirection(object, kRight, 90));
    StepSeconds(0.5f);
    EXPECT_NEAR(Angle(object.Forward(), kRight), 45, 2);
    StepSeconds(0.6f);
    EXPECT_FALSE(turn.IsRunning());

    Quat rotation;
    float velocity = 0;
    for (int frame = 0; frame < 15; ++frame) {
        // The velocity is carried from frame to frame by reference. A critically damped approach
        // has (1 + 2) * e^-2 = 0.406 of its way left after one smoothing time, here 40.6 of the
        // 100 degrees.
        rotation = QuaternionExtensions::SmoothDamp(rotation, Euler(0, 100, 0), velocity, 0.25f);
    }
    EXPECT_NEAR(Angle(rotation, Euler(0, 100, 0)), 40.6f, 0.5f);
}

TEST_F(UtilitiesTest, ARandomShareOfAListIsNeverEmpty) {
    const std::vector list{1, 2, 3};
    // The share is rounded up and never falls below one item: 70% of 3 is 2.1 and gives 3, 50% is
    // 1.5 and gives 2, and zero or less gives 1.
    for (const auto& [chance, size] : {std::pair(100, 3u), {70, 3u}, {50, 2u}, {0, 1u}, {-50, 1u}}) {
        EXPECT_EQ(RandomHelper::GetRandomChance(list, chance).size(), size) << chance;
    }
}

TEST_F(UtilitiesTest, IdentifiersAreParsedStrictlyAndCopiedWithTheirComponent) {
    // In turn: nothing, too few numbers, too many, a double space, a negative number, and 2^32,
    // which is one more than 32 bits can hold.
    for (const char* text : {"", "1 2 3", "1 2 3 4 5", "1  2 3", "1 2 3 -4", "1 2 3 4294967296"}) {
        EXPECT_FALSE(SerializableGuid::TryParce(text)) << text;
    }
    const auto source = Instantiate<SerializableGuidComponent>("Identified");
    EXPECT_LT(source->SerializableGuid, Assets::Load<SerializableGuidAsset>("Identified")->SerializableGuid);
    SceneObject& other = SceneObject::Create("Other");
    ComponentExtensions::CopyComponentFrom(other, *source);
    // The copied component must be found here. If a new one were added instead, the text would
    // differ and the count below would be 2.
    EXPECT_EQ(BrenvikExtensions::GetOrAddComponent<SerializableGuidComponent>(other)->SerializableGuid.ToString(),
              "1 2 3 4");
    EXPECT_EQ(other.Components().size(), 1u);
}

TEST_F(UtilitiesTest, ACopiedJointKeepsItsKindAndSettingsButNotItsPartner) {
    // The joint is connected to its own object, so a partner copied along would show up in the
    // last check.
    const auto source =
        Spawn<Joint>(R"({"Rigidbody": {}, "SpringJoint": {"connectedBody": ".", "breakForce": 60, "maxDistance": 3}})");
    const Joint& copy = ComponentExtensions::CopyJoint(Spawn("{}"), *source);
    EXPECT_EQ(copy.breakForce, 60);
    // The cast throws if the copy is not a spring joint, so it checks the kind as well as the
    // setting.
    EXPECT_EQ(dynamic_cast<const SpringJoint&>(copy).maxDistance, 3);
    EXPECT_FALSE(copy.connectedBody);
}

}  // namespace
}  // namespace game
