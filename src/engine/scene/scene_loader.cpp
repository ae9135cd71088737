/*
 * Runs one scene load at a time. `Begin` only stores a job; `Advance` builds it frame by frame
 * beside the running scene and swaps the scenes once the build is complete. A content error ends
 * the job and leaves the running scene as it is.
 */
#include "engine/scene/scene_loader.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Work is counted in objects rather than in time, so that a load takes the same frames on every machine.
constexpr size_t kEffortPerFrame = 400;
/// The rest of the bar stands for waking the objects.
constexpr float kShareOfBuilding = 0.9f;

}  // namespace

std::shared_ptr<const SceneLoad> SceneLoader::Begin(std::string name, size_t effort) {
    // Marks a load still in progress as done and failed, so that whoever watches its status stops
    // waiting.
    GiveUp();
    job = Job{std::move(name), effort};
    return job->status;
}

void SceneLoader::Advance() {
    if (!job || !Build()) return;

    // The job is taken out first: otherwise the `GiveUp` inside `Unload` would mark this load as
    // failed and drop its builder.
    const Job finished = *std::exchange(job, std::nullopt);
    Unload(true);
    activeName = finished.name;
    finished.builder->Deliver();
    *finished.status = {.progress = 1, .isDone = true};
    Guarded("a listener of scene loads", [&] { OnLoaded.Invoke(finished.name); });
}

void SceneLoader::Unload(bool spareKept) {
    GiveUp();
    isUnloading = true;
    PerRuntime<World>().Clear(spareKept);
    isUnloading = false;
}

bool SceneLoader::Build() {
    try {
        if (!job->builder) {
            const auto* scene = Reader().Get<const SceneFile*>(Json(job->name));
            job->builder = std::make_unique<ObjectBuilder>(scene->Objects());
            // A load spread over frames spends its first one on getting the scene file; an
            // unlimited one builds right away.
            if (job->effort != SIZE_MAX) return false;
        }
        const bool isBuilt = job->builder->Work(job->effort);
        // A build that is half done shows as 0.5 * 0.9 = 0.45.
        job->status->progress = job->builder->Progress() * kShareOfBuilding;
        return isBuilt;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        // `GiveUp` destroys the job and its name, so the name is copied. It runs before the
        // listeners, so that one of them may begin another load.
        const std::string name = job->name;
        GiveUp();
        Guarded("a listener of scene loads", [&] { OnFailed.Invoke(name); });
        return false;
    }
}

void SceneLoader::GiveUp() {
    if (job) *job->status = {.progress = 1, .isDone = true, .hasFailed = true};
    job.reset();
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string name) {
    return PerRuntime<SceneLoader>().Begin(std::move(name), kEffortPerFrame);
}

// Even with unlimited effort nothing is built here: the whole load happens in the next `Advance`.
std::shared_ptr<const SceneLoad> Scenes::Load(std::string name) {
    return PerRuntime<SceneLoader>().Begin(std::move(name), SIZE_MAX);
}

const std::string& Scenes::ActiveName() {
    return PerRuntime<SceneLoader>().ActiveName();
}

bool Scenes::IsUnloading() {
    return PerRuntime<SceneLoader>().IsUnloading();
}

Event<const std::string&>& Scenes::OnLoaded() {
    return PerRuntime<SceneLoader>().OnLoaded;
}

Event<const std::string&>& Scenes::OnFailed() {
    return PerRuntime<SceneLoader>().OnFailed;
}

}  // namespace engine
