/*
 * Asks SDL for a per-user folder, frees the string SDL allocated, and turns failure into a warning
 * and an empty path.
 */
#include "platform/user_folder.h"

#include <SDL.h>

#include <memory>

#include "engine/core/log.h"

namespace platform {

std::filesystem::path UserDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "Stackstead"), SDL_free);
    if (path) return path.get();
    engine::Log::Warning("No data folder ({}): progress will not be saved", SDL_GetError());
    return {};
}

}  // namespace platform
