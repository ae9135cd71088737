/*
 * Reads the command line, then plays level after level in one session, or sends it random input
 * instead. Run drives the level loop through PlayEntry; an entry with errors does not stop the
 * loop, but one that leaves the level index where it was does. What Run returns becomes the exit
 * code, so a script can tell whether the run succeeded.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/content/content_folders.h"
#include "engine/scene/application.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "playtest/entry_player.h"
#include "playtest/monkey.h"

namespace playtest {
namespace {

using game::Game;

struct Options {
    app::Options game{.contentFolder = engine::ShippedContentFolder(), .seed = 1};
    std::optional<int> from;
    std::optional<int> levels;
    int fps = 60;
    std::filesystem::path shots;
    std::optional<float> monkeySeconds;
    bool verbose = false;
    bool listReads = false;
};

/// The index that follows the endgame biome's first repeat.
int DefaultEndIndex() {
    const game::LevelsController& levels = Game::LevelsController();
    // With 30 levels in the game biomes and 10 in the endgame biome this gives 50, so index 49 is
    // the last to be played.
    size_t count = 2 * levels.EndgameBiom().Levels.size();
    for (const game::BiomInfo& biome : levels.GameBioms()) count += biome.Levels.size();
    return static_cast<int>(count);
}

bool Run(const Options& options) {
    // The option --fps is limited to 1 to 1000, so this never divides by zero; 50 gives frames of
    // 0.02 s.
    const PlayOptions play{.frameSeconds = 1.0f / static_cast<float>(options.fps),
                           .verbose = options.verbose,
                           .listReads = options.listReads};
    Session session(options.game, options.from, options.shots);
    if (options.monkeySeconds) {
        Monkey monkey(session, play.frameSeconds, options.game.seed);
        const bool hasLasted = monkey.Run(*options.monkeySeconds);
        if (engine::Application::IsQuitting()) fmt::print(stderr, "The game stopped under random input\n");
        fmt::print("{{\"monkeySeconds\":{:.0f},\"visits\":{},\"errors\":{},\"exceptions\":{}}}\n",
                   monkey.SecondsInScene(), monkey.Visits(), session.TakeErrors(), session.Exceptions());
        return hasLasted && session.Exceptions() == 0;
    }

    const game::PlayerData& player = Game::PlayerData();
    const int first = player.CurrentLevelIndex();
    bool isClean = true;
    int index = first;
    // From index 5 with --levels 3, the loop ends once the index has reached 8.
    do {
        // The operator &= does not short-circuit, so later entries are still played after one with
        // errors.
        isClean &= PlayEntry(session, play);
        // The exchange stores the new index and returns the old; if they are equal, the same entry
        // would only be played again.
        if (std::exchange(index, player.CurrentLevelIndex()) == player.CurrentLevelIndex()) return false;
    } while (options.levels ? index - first < *options.levels : index < DefaultEndIndex());
    session.FinishShots(play.frameSeconds);
    // Errors that came after the last entry, such as while the shots were finished, still count.
    return isClean && session.TakeErrors() == 0;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    playtest::Options options;
    CLI::App cli("Plays Stackstead without a window, through touches alone, and prints a line of JSON for each level.",
                 "playtest");
    cli.add_option("--from", options.from, "Start at this level index, not at the stored one")
        ->check(CLI::NonNegativeNumber)
        ->option_text("INDEX");
    cli.add_option("--levels", options.levels, "Play so many entries (default: through the endgame's first repeat)")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    cli.add_option("--fps", options.fps, "Frames in a second (default: 60)")
        ->check(CLI::Range(1, 1000))
        ->option_text("N");
    cli.add_option("--shots", options.shots, "Save pictures of the game there")->option_text("DIR");
    cli.add_option("--monkey", options.monkeySeconds, "Send random input for so many game seconds instead")
        ->option_text("SECONDS");
    cli.add_flag("--verbose", options.verbose, "Say what the player is doing");
    cli.add_flag("--reads", options.listReads, "List in each level's line the content files that it read first");
    app::AddGameOptions(cli, options.game);
    cli.footer("The seed is 1 unless given. Without --data-dir the game starts anew and keeps nothing.");
    try {
        cli.parse(argc, argv);
        return playtest::Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& request) {
        // A request such as --help arrives as an exception too. It has to be caught before
        // std::exception, its base, or it would count as a failure.
        return cli.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
