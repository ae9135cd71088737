#pragma once

#include <cstdint>
#include <filesystem>

#include "app/boot/boot.h"
#include "platform/window.h"

namespace CLI {
class App;
}

namespace app {

struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    uint64_t seed = 0;
    platform::WindowOptions window;
    BootOptions boot;
    bool benchmark = false;  ///< The benchmark scene takes the place of the game.
};

/// Adds the options that every program that runs the game takes. Parsing them throws, with one line for the user, on
/// a wrong value or a file that cannot be read.
void AddGameOptions(CLI::App& cli, Options& options);

}  // namespace app
