/*
 * Runs the engine frame by frame. The constructor sets up the `PerRuntime` objects in an order
 * that their teardown reverses. `Frame` then advances the one shared clock and takes the loader,
 * the world, the routines and the phases in `locals` through a fixed sequence, with `Simulate` and
 * its physics steps left out while the game is paused. The destructor lets components hear of the
 * quitting before it unloads the scenes.
 */
#include "engine/runtime.h"

#include "engine/content/asset_store.h"
#include "engine/content/content_folders.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options) {
    // What is made first is destroyed last, so everything else may use these to its end.
    Log::SetSink(std::move(options.log));
    PerRuntime<Clock>();
    Random() = RandomGenerator(options.seed);
    DataFolder::SetPath(std::move(options.dataFolder));
    Prefs::Flush();
    options.contentFolders.push_back(BakedContentFolder());
    PerRuntime<AssetStore>().SetFolders(std::move(options.contentFolders));
    PerRuntime<RoutineScheduler>();
    PerRuntime<World>();
}

Runtime::~Runtime() {
    // Comes first, so that hooks called from here on already find `IsQuitting` true.
    Application::Quit();
    PerRuntime<World>().NotifyAll(&Component::OnQuit);
    PerRuntime<SceneLoader>().Unload(false);
    // Comes after the hooks and the unloading, so that preferences set there are flushed too.
    Prefs::Flush();
}

void Runtime::Frame(float realSeconds) {
    Clock& clock = PerRuntime<Clock>();
    ++clock.frame;
    clock.realDelta = std::max(0.0f, realSeconds);
    clock.real += clock.realDelta;
    // The time that a pause lasted never reaches the game, not even in the frame that ends it.
    clock.gameDelta = Application::IsPaused() ? 0 : std::min(clock.realDelta, Clock::kLongestGameFrame) * clock.scale;
    clock.game += clock.gameDelta;
    // The delta is already capped and scaled, so one very long frame cannot pile up an endless run
    // of physics steps.
    physicsBacklog += clock.gameDelta;

    World& world = PerRuntime<World>();
    if (!Application::IsPaused()) PerRuntime<SceneLoader>().Advance();
    Input::BeginFrame();
    locals.Step(FramePhase::Input);
    locals.Step(FramePhase::Pointers);
    world.RunStarts();
    // Asked again, because input or an `OnStart` may have paused the game since the check above.
    // The answer then holds for the rest of the frame, so a pause from within an update still lets
    // the end-of-frame routines run.
    const bool isRunning = !Application::IsPaused();
    if (isRunning) Simulate();
    for (FramePhase phase : {FramePhase::Layout, FramePhase::Draw, FramePhase::Audio}) locals.Step(phase);
    if (isRunning) PerRuntime<RoutineScheduler>().RunEndOfFrame();
    world.DestroyDoomed();
}

void Runtime::Simulate() {
    World& world = PerRuntime<World>();
    StepPhysics();
    world.RunUpdates();
    PerRuntime<RoutineScheduler>().RunDue();
    for (FramePhase phase :
         {FramePhase::Navigation, FramePhase::Tweens, FramePhase::Animators, FramePhase::Sequences}) {
        locals.Step(phase);
    }
    world.RunLateUpdates();
    locals.Step(FramePhase::Particles);
    locals.Step(FramePhase::Cameras);
}

void Runtime::StepPhysics() {
    Clock& clock = PerRuntime<Clock>();
    // While physics runs, hooks that read the game delta get the fixed step. The frame's own delta
    // is put back below for the updates.
    const float frameDelta = std::exchange(clock.gameDelta, Time::kPhysicsStep);
    // With a step of 0.02, say, a backlog of 0.05 runs two steps and leaves 0.01 for later frames.
    // A short frame may run none.
    for (; physicsBacklog >= Time::kPhysicsStep; physicsBacklog -= Time::kPhysicsStep) {
        PerRuntime<World>().RunPhysicsSteps();
        locals.Step(FramePhase::Physics);
    }
    clock.gameDelta = frameDelta;
}

}  // namespace engine
