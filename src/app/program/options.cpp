/*
 * Builds the options in three layers: defaults first, then whatever the command line sets, and the
 * user's data folder last, only if parsing left it empty.
 */
#include "app/program/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <random>

#include "engine/content/content_folders.h"
#include "platform/user_folder.h"

namespace app {

std::optional<Options> ParseOptions(int argc, char** argv) {
    // The default seed comes from one call that yields an unsigned int, so it fills only the low
    // half of the 64 bits.
    Options options{.contentFolder = engine::ShippedContentFolder(), .seed = std::random_device()()};

    CLI::App cli("Stackstead: mine it, stack it, build it.", "stackstead");
    cli.set_version_flag("--version", "stackstead " STACKSTEAD_VERSION);
    AddGameOptions(cli, options);
    cli.add_flag("--dev-tools", options.boot.devTools,
                 "Let a middle click or a three-finger tap open the developer menu");
    cli.add_flag("--benchmark", options.benchmark, "Measure the frame rate in place of playing");

    // CLI11 throws for the help and the version too. Only those are caught here; real parse errors
    // pass on to the caller.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        cli.exit(request);
        return std::nullopt;
    }
    if (options.dataFolder.empty()) options.dataFolder = platform::UserDataFolder();
    return options;
}

}  // namespace app
