#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

struct SceneLoad {
    float progress = 0;  ///< 0 to 1.
    bool isDone = false;
    /// The scene was missing or broken: the error is in the log, and the old scene stays.
    bool hasFailed = false;
};

/// One scene is active at a time. `content/scenes/<name>.json` is {"objects": [...]}, each as in `Template`.
namespace Scenes {

/// Builds the scene over several frames while the old one runs, then replaces it at the start of a frame.
/// A load that is still in progress is given up, and counts as failed.
std::shared_ptr<const SceneLoad> LoadAsync(std::string name);
/// The same in one go, at the start of the next frame.
std::shared_ptr<const SceneLoad> Load(std::string name);

/// Empty before the first scene.
const std::string& ActiveName();
/// While the objects of a scene are being destroyed with it.
bool IsUnloading();
/// With the scene's name, after its objects' `OnCreate` and before their `OnStart`.
Event<const std::string&>& OnLoaded();
/// With the name of a scene that was missing or broken, after its error.
Event<const std::string&>& OnFailed();

}  // namespace Scenes
}  // namespace engine
