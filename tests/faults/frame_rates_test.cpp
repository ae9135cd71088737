#include <fstream>

#include "faults/life.h"
#include "faults/trial.h"
#include "playtest/entry_player.h"
#include "services/local/local_analytics.h"

namespace faults {
namespace {

class FrameRates : public Trial {
protected:
    /// Plays the first level through on a new data folder, and tells the gems that its quests paid.
    int QuestGemsAt(int framesASecond) {
        const std::filesystem::path folder = scratch / fmt::to_string(framesASecond);
        {
            Life life(folder, 0);
            EXPECT_TRUE(
                playtest::PlayEntry(life, {.frameSeconds = 1.0f / static_cast<float>(framesASecond), .quiet = true}))
                << framesASecond << " frames a second";
        }
        int gems = 0;
        std::ifstream lines(folder / services::LocalAnalytics::kFileName);
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line, "analytics");
            if (event.At("event").Text() == "soft_income" && event.At("place").Text() == "quests")
                gems += static_cast<int>(event.At("amount").Integer());
        }
        return gems;
    }
};

// A slow frame may end the level, and hide the quest row, before the row's bar has filled.
TEST_P(FrameRates, DoNotChangeWhatTheQuestsPay) {
    const int gems = QuestGemsAt(60);
    EXPECT_GT(gems, 0);
    for (const int framesASecond : {5, 4, 3})
        EXPECT_EQ(QuestGemsAt(framesASecond), gems) << framesASecond << " frames a second";
}

INSTANTIATE_TEST_SUITE_P(Round, FrameRates, Rounds(1, 1));

}  // namespace
}  // namespace faults
