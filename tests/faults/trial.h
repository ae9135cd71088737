#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/prelude.h"

namespace faults {

using namespace game;

inline bool AreTrialsLong() {
    return std::getenv("STACKSTEAD_LONG_TRIALS");
}

inline auto Rounds(int few, int many) {
    return testing::Range(0, AreTrialsLong() ? many : few);
}

/// One round of a trial, with a data folder of its own. Its number settles everything that it draws at random.
class Trial : public testing::TestWithParam<int> {
protected:
    Trial();
    ~Trial() override;

    /// Runs the function in a process of its own, and fails if that crashes, hangs, hoards memory or fails a check.
    /// It must die of that signal, if one is given.
    static void InProcess(const std::function<void()>& run, int deadlySignal = 0);

    /// A level index. Successive rounds go through the whole campaign, in a stride that mixes the biomes.
    int AnyEntry() const;
    /// The same, moved on to the next building level.
    int AnyBuildingLevel() const;

    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), random.Range(0, static_cast<int>(std::size(list))));
    }
    bool OneIn(int count) { return random.Range(0, count) == 0; }

    const std::filesystem::path scratch;
    const std::filesystem::path data = scratch / "data";
    RandomGenerator random{static_cast<uint64_t>(GetParam())};
};

void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// Keeps the write times, which tell the newest save file.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace faults
