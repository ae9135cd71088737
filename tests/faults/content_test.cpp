#include <fstream>

#include "content_sweep/mutation/mutation.h"
#include "engine/content/content_folders.h"
#include "faults/life.h"
#include "faults/trial.h"

namespace faults {
namespace {

using content_sweep::Mutation;

/// A file of each kind, and the entry that reads it first. `content_sweep` breaks every file in the same ways.
struct Piece {
    const char* file;
    int entry;
};

constexpr Piece kPieces[] = {
    {"scenes/Meadow.json", 0},
    {"scenes/Race1.json", 2},
    {"templates/UI/Hud/MoneyPopup.json", 0},
    {"templates/Characters/Zombie.json", 5},
    {"templates/UnlockableCameraBlock.json", 0},
    {"models/Things/Wood.json", 0},
    {"animations/UI/Rise.json", 0},
    {"animations/Characters/Zombie.json", 5},
    {"animations/UI/Turntable.json", 0},
    {"assets/Things.json", 0},
    {"assets/Configs/LocalServices.json", 0},
    {"assets/Configs/CharacterUpgradesConfig.json", 0},
    {"templates/Effects/Footprint.json", 0},
    {"icons/items/wood.svg", 0},
    {"textures/blocks/wood.svg", 0},
    {"assets/Levels.json", 0},
    {"remote_config.json", 0},
};
constexpr int kPieceCount = std::size(kPieces);
constexpr int kCases = kPieceCount * std::size(content_sweep::kMutations);

/// A round breaks one file of the content in one way, and plays where it is read.
class BrokenContent : public Trial {
protected:
    /// Every case in turn, in a stride that mixes the files and the ways.
    const int number = GetParam() * 7 % kCases;
    const Piece& piece = kPieces[number % kPieceCount];
    const Mutation mutation = content_sweep::kMutations[number / kPieceCount];
    const std::filesystem::path content = scratch / "content";
};

TEST_P(BrokenContent, GivesAClearErrorOrPlaysOn) {
    SCOPED_TRACE(fmt::format("{} {}", piece.file, content_sweep::MutationName(mutation)));
    content_sweep::CopyContent(ShippedContentFolder(), content);
    ASSERT_TRUE(content_sweep::Apply(mutation, content / piece.file));
    InProcess([&] {
        // The game tells its errors on the standard error, where the sweep reads them too.
        const std::filesystem::path log = scratch / "log";
        std::fflush(stderr);
        ASSERT_TRUE(std::freopen(log.c_str(), "w", stderr));
        try {
            Life(data, piece.entry, 1, std::nullopt, content).PlayFor(120);
        } catch (const ContentError& error) {
            fmt::print(stderr, "error: {}\n", error.what());
        }
        std::fflush(stderr);
        std::vector<std::string> errors;
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("error: ")) errors.push_back(line);
        }
        for (const std::string& error : errors) {
            EXPECT_FALSE(error.find("Exception") != std::string::npos && !content_sweep::NamesFile(error, piece.file))
                << error;
        }
        if (!errors.empty()) {
            EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& error) {
                return content_sweep::NamesFile(error, piece.file);
            })) << errors.front();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Round, BrokenContent, Rounds(8, kCases));

}  // namespace
}  // namespace faults
