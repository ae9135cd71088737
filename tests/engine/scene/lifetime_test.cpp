/*
 * Tests how long objects, components, routines and listeners live, and in what order their hooks
 * run. Probes and routines write short lines into a diary held for the runtime, and a test steps
 * frames, takes the lines and compares them in order. Taking also empties the diary, so an
 * expectation covers just what happened since the last one. The remaining tests cover scene
 * loading, pausing, links, parenting and touches.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    PerRuntime<Diary>().lines.push_back(std::move(line));
}

std::vector<std::string> TakeNotes() {
    return std::exchange(PerRuntime<Diary>().lines, {});
}

// Deliberately not a Component, so that the lookups by it show that components can be found by a
// plain base class.
struct Chatty {
    virtual ~Chatty() = default;
};

/// Notes its hooks, and runs whatever a test gives it in them.
class HookProbe : public Component, public Chatty {
public:
    // Runs after the hook is noted. An empty one must be skipped, since calling an empty
    // std::function throws.
    std::function<void(std::string_view hook)> react;

private:
    void Say(std::string_view hook) {
        Note(fmt::format("{} {}", Object().Name(), hook));
        if (react) react(hook);
    }
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override { Say("update"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};
REGISTER_TYPE(HookProbe);

class EarlyProbe : public HookProbe {
public:
    // Puts the hooks of this type ahead of those of HookProbe, wherever its object stands in the
    // hierarchy.
    static constexpr int kExecutionOrder = -1;
};
REGISTER_TYPE(EarlyProbe);

// Owns routines without adding notes of its own, as it overrides no hooks.
class Idle : public Component {};

class LifetimeTest : public RuntimeTest {
protected:
    static Idle& MakeOwner() { return SceneObject::Create("Owner").AddComponent<Idle>(); }
};

// Notes the moment a routine's locals are destroyed, whether the routine ran to its end or was
// dropped at a wait.
struct NoteOnExit {
    ~NoteOnExit() { Note("unwound"); }
};

// Notes once as soon as it is started, then after each wait. It has no end of its own, so it stops
// when its owner's fate stops it.
Routine Tick(float seconds) {
    const NoteOnExit guard;
    for (;;) {
        Note("tick");
        co_await Seconds(seconds);
    }
}

TEST_F(LifetimeTest, HooksComeInHierarchyOrderUnlessATypeStatesItsOwn) {
    SceneObject& root = Spawn(R"({"name": "a", "HookProbe": {}, "children": [
        {"name": "b", "HookProbe": {"enabled": false}},
        {"name": "c", "active": false, "HookProbe": {}},
        {"name": "d", "EarlyProbe": {}}]})");
    // d stands last but goes first through its order of -1. b is disabled, so it is created but
    // not enabled, and c waits for its object to become active.
    EXPECT_THAT(TakeNotes(), ElementsAre("d create", "d enable", "a create", "a enable", "b create"));
    // The disabled b counts and the inactive c does not, until it is asked for.
    EXPECT_EQ(FindComponents<Chatty>().size(), 3u);
    EXPECT_EQ(FindComponents<Chatty>(Inactive::Include).size(), 4u);
    // Lookup follows the hierarchy, not the execution order, or d would be found first.
    EXPECT_EQ(FindComponent<HookProbe>()->Object().Name(), "a");

    root.FindChild("c")->SetActive(true);
    Step();
    // The starts all come before the first update, and c still starts in the frame after its
    // activation.
    EXPECT_THAT(TakeNotes(), ElementsAre("c create", "c enable", "d start", "a start", "c start", "d update",
                                         "a update", "c update"));
    EXPECT_EQ(TypeOf<Idle>().hooks, 0u);
    // The mask names the start and update hooks alone, though the probe overrides create, enable,
    // disable and destroy as well.
    EXPECT_EQ(TypeOf<EarlyProbe>().hooks, Component::kStart | Component::kUpdate);
}

TEST_F(LifetimeTest, AnObjectDestroyedInItsOwnHookLastsToTheEndOfTheFrame) {
    const auto probe =
        Spawn<HookProbe>(R"({"name": "a", "HookProbe": {}, "children": [{"name": "b", "HookProbe": {}}]})");
    // The first frame brings the start hooks. Their notes are thrown away, so that what follows is
    // a plain update.
    Step();
    TakeNotes();
    // React runs in the disable and destroy hooks too, so the object is also destroyed again while
    // it is already going. The notes must still come once.
    probe->react = [&](std::string_view) { Destroy(probe->Object()); };
    Step();
    // b still gets its update in this frame. Afterwards the whole tree is disabled before any of
    // it is destroyed.
    EXPECT_THAT(TakeNotes(), ElementsAre("a update", "b update", "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THAT(FindComponents<Chatty>(Inactive::Include), IsEmpty());
}

TEST_F(LifetimeTest, FollowingADeadHandleIsLoggedAndTheFrameGoesOn) {
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    Destroy(gone);
    // Destruction waits for the end of the frame, so the handle is dead only after this step.
    Step();
    const auto probe = Spawn<HookProbe>(R"({"name": "a", "HookProbe": {}})");
    Spawn(R"({"name": "b", "HookProbe": {}})");
    Step();
    TakeNotes();
    // Following the handle breaks off a's update after its note. The log names the component and
    // object, and b is updated as usual.
    probe->react = [&](std::string_view) { gone->SetActive(true); };
    Step();
    // Later hooks would call react again and follow the dead handle once more.
    probe->react = nullptr;
    EXPECT_THAT(TakeNotes(), ElementsAre("a update", "b update"));
    EXPECT_EQ(ExpectError("HookProbe of \"a\": followed a reference to a SceneObject that is destroyed"), 1);
}

TEST_F(LifetimeTest, ARoutineOutlivesDisablingButNotDeactivation) {
    Idle& owner = MakeOwner();
    const RoutineHandle routine = owner.StartRoutine(Tick(0.5f));
    owner.SetEnabled(false);
    // Half a second is 30 frames. After 29 there is just the tick from the start, and the next
    // frame brings the second, although the component is disabled.
    Step(29);
    EXPECT_THAT(TakeNotes(), ElementsAre("tick"));
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("tick"));

    // Switching the object off drops the routine at its wait, and switching it on does not bring
    // it back: a whole second passes without a tick.
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);
    StepSeconds(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("unwound"));
    EXPECT_FALSE(routine.IsRunning());
}

// Ends its own owner while it is running. The rest of the step still runs, so "ran on" is noted,
// but the routine goes no further than its next wait and "woke" never appears.
Routine EndOwner(Ref<Component> owner, bool destroy) {
    const NoteOnExit guard;
    co_await NextFrame();
    destroy ? Destroy(owner->Object()) : owner->Object().SetActive(false);
    Note("ran on");
    co_await NextFrame();
    Note("woke");
}

// Puts a routine inside another. "returned" is noted when the inner one ends normally, not when it
// throws or is dropped.
Routine Wrap(Routine inner) {
    co_await inner;
    Note("returned");
}

TEST_F(LifetimeTest, ARoutineMayEndItsOwnerFromAnyDepth) {
    for (const bool destroy : {false, true}) {
        Idle& owner = MakeOwner();
        owner.StartRoutine(Wrap(EndOwner(owner, destroy)));
        Step(3);
        // Neither "woke" nor "returned" appears: the outer routine goes along with the inner one.
        EXPECT_THAT(TakeNotes(), ElementsAre("ran on", "unwound"));
    }
}

Routine WaitRealThenThrow(bool throws) {
    co_await RealSeconds(0.1f);
    if (throws) throw std::runtime_error("boom");
}

// Waits for a routine through its handle, without containing it, and then for the end of that same
// frame.
Routine Follow(RoutineHandle other) {
    co_await other;
    co_await EndOfFrame();
    Note("followed");
}

TEST_F(LifetimeTest, RoutinesWaitForEachOtherAndAFailureEndsOnlyItsOwn) {
    // Game time stands still, so these routines can go on only because they wait for real time.
    Time::SetScale(0);
    Idle& owner = MakeOwner();
    owner.StartRoutine(Follow(owner.StartRoutine(Wrap(WaitRealThenThrow(false)))));
    owner.StartRoutine(Wrap(WaitRealThenThrow(true)));
    // The wait of 0.1 seconds is 6 frames long. Five are too few, and the sixth brings both notes.
    Step(5);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("returned", "followed"));
    // The failing routine notes no "returned", while its neighbour on the same owner ends
    // normally.
    ExpectError("a routine of Idle: boom");
}

TEST_F(LifetimeTest, ListenersMayComeGoAndDieDuringACall) {
    auto event = std::make_unique<Event<int>>();
    Trackable first, leaver, late;
    auto mortal = std::make_unique<Trackable>();
    event->Subscribe(&first, [&](int round) {
        Note("first");
        // Destroys the event in the middle of its own call. The listeners that were due must still
        // be called, so late is heard in this round.
        if (round == 2) return event.reset();
        event->Unsubscribe(&leaver);
        event->Subscribe(&late, [] { Note("late"); });
        // A listener whose owner has died is passed over at once, unlike leaver, whose
        // unsubscribing counts from the next call on.
        mortal.reset();
    });
    event->Subscribe(&leaver, [] { Note("leaver"); });
    event->Subscribe(mortal.get(), [] { Note("mortal"); });

    event->Invoke(1);
    // Late is missing because a listener added during a call waits for the next one.
    EXPECT_THAT(TakeNotes(), ElementsAre("first", "leaver"));
    event->Invoke(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("first", "late"));
}

TEST_F(LifetimeTest, ANewSceneEndsTheOldOnesRoutinesAndSparesWhatIsKept) {
    std::string places = "[0, 0, 0]";
    // Together with the first place this makes 501 trees, enough that loading is still under way
    // after three frames.
    for (int i = 0; i < 500; ++i) places += ", [0, 0, 0]";
    WriteContent("scenes/Forest.json", R"({"objects": [{"name": "Tree", "at": [)" + places + "]}]}");
    const Ref<Idle> local = MakeOwner(), kept = MakeOwner();
    kept->Object().KeepAcrossScenes();
    const RoutineHandle localRoutine = local->StartRoutine(Tick(9)), keptRoutine = kept->StartRoutine(Tick(9));

    const auto load = Scenes::LoadAsync("Forest");
    Step(3);
    // While the load runs the old scene stays whole and nothing of the new one can be found.
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_TRUE(local);
    EXPECT_FALSE(FindObject("Tree"));

    ASSERT_TRUE(StepUntil([&] { return load->isDone; }));
    EXPECT_EQ(Scenes::ActiveName(), "Forest");
    // The 501 trees and the one owner that was kept.
    EXPECT_EQ(RootObjects().size(), 502u);
    EXPECT_FALSE(local || localRoutine.IsRunning());
    EXPECT_TRUE(keptRoutine.IsRunning());
}

TEST_F(LifetimeTest, APauseStopsTheGameButNotRealTime) {
    // The tick that comes with the start is taken out of the notes, leaving the routine in its
    // wait of 0.1 seconds.
    MakeOwner().StartRoutine(Tick(0.1f));
    TakeNotes();
    const Trackable ad;
    Application::Pause(&ad);
    StepSeconds(1);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_NEAR(Time::RealNow(), 1, 1e-4f);
    Application::Resume(&ad);
    // None of the second spent in the pause counted toward the wait, so it still takes its full
    // 0.1 seconds.
    StepSeconds(0.1f);
    EXPECT_THAT(TakeNotes(), ElementsAre("tick"));
}

TEST_F(LifetimeTest, OnlyWholeWebLinksReachTheBrowser) {
    std::vector<std::string> opened;
    const Trackable browser;
    Application::OnOpenLink().Subscribe(&browser, [&](const std::string& url) { opened.push_back(url); });
    // A link needs http or https at its front, and a space or line break anywhere in it is enough
    // to refuse it.
    const std::pair<const char*, bool> links[] = {
        {"https://example.org/help?topic=stacks", true},
        {"http://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://example.org/ --new-window", false},
        {"https://example.org/\nrm", false},
        {"", false},
    };
    for (const auto& [url, allowed] : links) {
        opened.clear();
        Application::OpenLink(url);
        EXPECT_EQ(opened.size(), allowed ? 1 : 0) << url;
        if (!allowed) {
            EXPECT_EQ(ExpectError("Refused to open"), 1) << url;
        }
    }
}

TEST_F(LifetimeTest, ANewParentKeepsTheWorldPose) {
    SceneObject& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& child = Spawn(R"({"position": [5, 2, 3]})");
    // The child is 4 along x from its parent. A quarter turn makes that the parent's own z axis,
    // and the scale of 2 halves it, hence (0, 0, 2) with a local scale of 0.5.
    child.SetParent(parent);
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));
    EXPECT_EQ(Angle(child.Rotation(), Quat()), 0);
    parent.SetLocalPosition(kZero);
    // With the parent at the origin, just the offset of 4 is left.
    EXPECT_LT(Distance(child.Position(), Vec3(4, 0, 0)), 1e-5f);
    // A parent below its own child would close a circle, so this is refused.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(LifetimeTest, ATapWithinOneFrameIsSeenToBeginAndToEnd) {
    // Press and lift both arrive before a frame has run. They are shown in two frames, one after
    // the other, and the touch is gone in the third.
    Input::PressFinger(3, {10, 20});
    Input::LiftFinger(3);
    Step();
    EXPECT_TRUE(Input::WasPointerPressed());
    Step();
    EXPECT_TRUE(Input::WasPointerReleased());
    Step();
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

}  // namespace
}  // namespace engine
