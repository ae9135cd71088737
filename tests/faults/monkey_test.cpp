#include "playtest/monkey.h"

#include "faults/life.h"
#include "faults/trial.h"

namespace faults {
namespace {

using MonkeyTrial = Trial;

TEST_P(MonkeyTrial, BreaksNothing) {
    // A level of each biome, a race and the map.
    constexpr int kEntries[] = {0, 2, 4, 6, 11, 15};
    const int index = kEntries[GetParam() % std::size(kEntries)];
    const uint64_t seed = GetParam() + 1;
    // Random walks build little, so every other pass starts in a level that is well under way.
    if (GetParam() % 2 != GetParam() / std::ssize(kEntries) % 2) Life(data, index).PlayFor(200);

    Life life(data, index, seed);
    playtest::Monkey monkey(life, Life::kFrameSeconds, seed);
    EXPECT_TRUE(monkey.Run(AreTrialsLong() ? 3600 : 240));
    EXPECT_EQ(life.LoggedErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Round, MonkeyTrial, Rounds(6, 24));

}  // namespace
}  // namespace faults
