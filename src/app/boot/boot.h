#pragma once

#include <optional>

#include "engine/content/json.h"

namespace app {

struct BootOptions {
    /// The keys that the remote configuration delivers; by default those of the content's `remote_config.json`.
    std::optional<engine::Json> remoteConfig;
    bool devTools = false;
};

/// Starts the local services and makes the game's own, on the running runtime. No scene is loaded yet.
/// Throws when content that the game cannot do without is broken.
void Boot(const BootOptions& options = {});
/// Loads the boot scene, from which the game goes on by itself to the player's level.
void Launch();
/// For a tool or a test that loads a scene of its own in place of `Launch`: hands the remote configuration to the
/// game. The SDK must be ready, which takes one frame.
void SkipBootScene();

}  // namespace app
