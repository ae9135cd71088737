#pragma once

#include "engine/runtime.h"

namespace bench {

/// A new folder that is removed with its contents.
struct TemporaryFolder {
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path path;
};

/// One run of the whole game, on a fresh data folder on disk, ready for a scene to be loaded.
class Session {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    Session();

    void Step() { runtime.Frame(kFrameSeconds); }
    /// Runs its first frame too. Throws when it does not load.
    void LoadScene(const std::string& name);
    /// Puts the player on an entry of the level lists, and loads its scene.
    void LoadLevel(int index);

private:
    TemporaryFolder data;
    engine::Runtime runtime;
};

}  // namespace bench
