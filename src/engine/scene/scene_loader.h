#pragma once

#include "engine/scene/object_builder.h"
#include "engine/scene/scenes.h"

namespace engine {

/// The machinery behind `Scenes`.
class SceneLoader {
public:
    /// `effort` is the work for one frame, as `ObjectBuilder` counts it.
    std::shared_ptr<const SceneLoad> Begin(std::string name, size_t effort);
    /// The runtime calls this at the start of a frame.
    void Advance();
    /// Gives up a load in progress and destroys the scene.
    void Unload(bool spareKept);

    const std::string& ActiveName() const { return activeName; }
    bool IsUnloading() const { return isUnloading; }

    Event<const std::string&> OnLoaded;
    Event<const std::string&> OnFailed;

private:
    struct Job {
        std::string name;
        size_t effort = 0;
        std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
        std::unique_ptr<ObjectBuilder> builder;
    };

    bool Build();
    void GiveUp();

    std::optional<Job> job;
    std::string activeName;
    bool isUnloading = false;
};

}  // namespace engine
