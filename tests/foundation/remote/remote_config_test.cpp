/*
 * Checks that whatever text the remote config holds, the game starts and each key falls back in a
 * known way. Tests set keys as raw text, restart where needed and start the services, at which
 * point the text is parsed into records. They then compare the resulting values and the logged
 * errors. A record with a fault is refused as a whole, a plain key keeps its default, and neither
 * may keep the first level from loading.
 */
#include "foundation/levels/in_game_controller.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/remote/ab_controller.h"
#include "foundation/remote/parsed_remote_data.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/sdk/orvane.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class RemoteConfigTest : public GameTest {
protected:
    // Bad remote data must neither change which level comes first nor leave it stuck before play,
    // so the test waits up to 30 seconds for the running state.
    void ExpectFirstLevelRuns() {
        StartGame();
        EXPECT_EQ(Game::LevelsController().Current(), Game::LevelsController().GetLevelInfo(0));
        EXPECT_TRUE(StepUntil([] { return FindComponent<InGameController>()->GameState() == GameState::InGame; }, 30));
    }
};

TEST_F(RemoteConfigTest, TheFirstLevelLoadsWithEveryKeyEmpty) {
    // The keys come from the type's own field list, so a newly added key is covered without a
    // change here.
    for (const FieldInfo& key : TypeOf<OrvaneGameConfig>().fields) SetRemote(std::string(key.name), "");
    ExpectFirstLevelRuns();
}

TEST_F(RemoteConfigTest, TheFirstLevelLoadsWithEveryKeyMalformed) {
    // The text breaks off inside a list, so it is neither valid JSON nor a number.
    for (const FieldInfo& key : TypeOf<OrvaneGameConfig>().fields) SetRemote(std::string(key.name), R"({"a": [1,)");
    ExpectFirstLevelRuns();
    EXPECT_TRUE(Game::ParsedRemoteData().IsParsed());
    // Every error has to come from the remote parsing; any other would mean that a bad value got
    // further into the game.
    for (const std::string& error : TakeErrors()) EXPECT_THAT(error, ::testing::ContainsRegex("^remote "));
}

TEST_F(RemoteConfigTest, TheShippedKeysAllExistAndParse) {
    // A shipped key without a field of the same name would have no effect, so a misspelt one is
    // caught here by name.
    for (const Json::Member& key : Assets::Document("remote_config.json").Members()) {
        EXPECT_TRUE(TypeOf<OrvaneGameConfig>().FindField(key.key)) << key.key;
    }
    UseShippedRemoteConfig();
    StartServices();
    EXPECT_TRUE(Game::AbController().RemoteData().useGrass) << "a nested record is read as its text would be";
}

TEST_F(RemoteConfigTest, ARecordIsReplacedAsAWholeOrNotAtAll) {
    struct Case {
        const char* text;
        bool keepsAuthored;
        size_t errors;
    };
    // Empty text and null leave the authored record. An object with only an unknown field is valid
    // and replaces the record by defaults, without an error. In the fourth case the 9 is
    // acceptable, but the wrong type beside it refuses the whole record, so the multiplier stays
    // 3.
    for (const Case& each : {Case{"", true, 0},
                             {"null", true, 0},
                             {R"({"unknown": 1})", false, 0},
                             {R"({"RewardsMultiply": 9, "UsePig": []})", true, 1},
                             {"{", true, 1}}) {
        SCOPED_TRACE(each.text);
        SetRemote("rewardedInfo", each.text);
        Restart();
        StartServices();
        // This field is true in the authored record and false by default, so it tells which of the
        // two is in use.
        EXPECT_EQ(Game::RewardedController().Info().UseUpgradeAds, each.keepsAuthored);
        EXPECT_EQ(Game::RewardedController().RewardMultiplier(), 3);
        EXPECT_EQ(TakeErrors().size(), each.errors);
    }
}

TEST_F(RemoteConfigTest, ARefusedKeyIsNamedWithThePlaceInItAndWhatItKeeps) {
    constexpr std::string_view kAuthored = "; the record keeps its authored values";
    constexpr std::string_view kDefaults = "; the record keeps its defaults";
    // Each row holds the key, its text, the expected complaint and the ending that says what is
    // kept. The path in a complaint uses dots for fields and counts list entries from 0, so [1] is
    // the second entry. The ending depends on the key: some records have authored values to keep,
    // others have defaults, and plain numbers have a default of their own.
    const std::tuple<const char*, const char*, std::string_view, std::string_view> cases[] = {
        {"rewardedInfo", R"({"UsePig": true, "RewardsMultiply": -3})",
         "rewardedInfo.RewardsMultiply: expected a number of at least 1, found -3", kAuthored},
        {"rewardedInfo", R"({"UsePig": []})", "rewardedInfo.UsePig: expected true or false, found []", kAuthored},
        {"rewardedInfo", R"({"AmountGemsForViewingAdsInBiomes": [150, -20]})",
         "rewardedInfo.AmountGemsForViewingAdsInBiomes[1]: expected a number of at least 0, found -20", kAuthored},
        {"interstitialsInfo", R"({"nextInterstitialAppear": "soon"})",
         R"(interstitialsInfo.nextInterstitialAppear: expected a number, found "soon")", kAuthored},
        {"adsFadeInfo", R"({"showTimer": "yes"})", R"(adsFadeInfo.showTimer: expected true or false, found "yes")",
         kAuthored},
        {"resourcesTakeInfo", R"({"mineOnRun": []})", "resourcesTakeInfo.mineOnRun: expected true or false, found []",
         kAuthored},
        {"adsBonusData", R"({"eToolsData": {"use": true, "miningCoefficient": 0.5}})",
         "adsBonusData.eToolsData.miningCoefficient: expected a number of at least 1, found 0.5", kDefaults},
        {"gemsData", R"({"levels": [{"name": "Meadow1"}, {"name": "Meadow2", "questsReward": -1}]})",
         "gemsData.levels[1].questsReward: expected a number of at least 0, found -1", kDefaults},
        {"abInfo", R"({"generatorsData": {"count": 5}})",
         R"(abInfo.generatorsData: expected a list, found {"count":5})", kDefaults},
        {"useFirstTutorial", "yes", R"(useFirstTutorial: expected a number, found "yes")",
         "; the key keeps its default"},
        {"factoryMaxProduction", "fast", R"(factoryMaxProduction: expected a number, found "fast")",
         "; the key keeps its default"},
    };
    for (const auto& [key, text, complaint, kept] : cases) {
        SetRemote(key, text);
        Restart();
        StartServices();
        // Exactly one error is allowed for each key, even where the text also holds valid fields.
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("remote {}{}", complaint, kept)));
        // Emptied again, so that the next row's error stands alone.
        SetRemote(key, "");
    }
}

TEST_F(RemoteConfigTest, TheLockModeIsReadByExactNameOrNumber) {
    using enum QuestsBuildingsLockMode;
    // Names are compared with their case, and a number must be in range and stand without other
    // characters. "bystage", "7" and "1x" each fail one of these rules and give ByChain.
    for (const auto& [text, mode] :
         {std::pair{"ByStage", ByStage}, {"2", WithoutLock}, {"bystage", ByChain}, {"7", ByChain}, {"1x", ByChain}}) {
        SetRemote("questsBuildingsLockMode", text);
        Restart();
        StartServices();
        EXPECT_EQ(Game::ParsedRemoteData().QuestsBuildingsLockMode(), mode) << text;
    }
}

TEST_F(RemoteConfigTest, TheFirstGeneratorPriceThatNamesTheLevelHolds) {
    // Level 2 is in both entries and takes the 50 of the first; level 3 is only in the second and
    // costs 80; level 0 is in neither and gives -1.
    SetRemote("abInfo", R"({"generatorsData": [{"levels": [1, 2], "count": 50}, {"levels": [2, 3], "count": 80}]})");
    StartServices();
    for (const auto& [level, cost] : {std::pair{0, -1}, {2, 50}, {3, 80}}) {
        // The price is looked up for the current index on each call, so no restart is needed
        // between the levels.
        Game::PlayerData().SetCurrentLevelIndex(level);
        EXPECT_EQ(Game::AbController().RemoteData().GetGeneratorsCost(), cost);
    }
}

}  // namespace
}  // namespace game
