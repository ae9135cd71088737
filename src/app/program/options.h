#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/boot/boot.h"
#include "platform/window.h"

namespace app {

struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    uint64_t seed = 0;
    platform::WindowOptions window;
    BootOptions boot;
};

/// None when the command line asked only for the help or the version, which has been printed.
/// Throws, with one line for the user, on a wrong option or a file that cannot be read.
std::optional<Options> ParseOptions(int argc, char** argv);

}  // namespace app
