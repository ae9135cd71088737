#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/system.h"

namespace engine {

struct RuntimeOptions {
    /// Searched in order; the baked content of the build comes after them.
    std::vector<std::filesystem::path> contentFolders;
    /// Where preferences and saves lie. Empty keeps them in memory.
    std::filesystem::path dataFolder;
    uint64_t seed = 0;
    /// Standard error when empty.
    LogSink log;
};

/// One run of the engine, without any device: the world, the clocks, content, storage and every `PerRuntime` object.
/// One may exist at a time, and nothing of it remains for the next. Its destruction is the game's quitting.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    /// Runs one frame that lasted `realSeconds`.
    void Frame(float realSeconds);

private:
    void Simulate();
    void StepPhysics();

    RuntimeLocals locals;
    double physicsBacklog = 0;  ///< Game seconds that no physics step has covered yet.
};

}  // namespace engine
