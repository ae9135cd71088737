#pragma once

#include <optional>

#include "app/options/game_options.h"

namespace app {

/// None when the command line asked only for the help or the version, which has been printed.
/// Throws, with one line for the user, on a wrong option or a file that cannot be read.
std::optional<Options> ParseOptions(int argc, char** argv);

}  // namespace app
