/*
 * Feeds the game remote configuration with wrong values in it and checks that it keeps running. A
 * sample that switches features on is filled out to complete records, then each round puts one
 * wrong value somewhere in each key and plays three entries in a child process. The round number
 * alone decides which value goes where, so a failing round can be repeated by its number. A
 * separate test plays the sample unspoiled, which shows that the sample itself causes no errors.
 */
#include "characters/aspects/character_aspects_controller.h"
#include "characters/cameras/remote_camera_controller.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "faults/life.h"
#include "faults/trial.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/remote/ab_controller.h"
#include "foundation/remote/parsed_remote_data.h"
#include "interface/ads/ads_bonus_behaviour_controller.h"
#include "interface/ads/ads_fade_controller.h"
#include "interface/ads/gems_math_controller.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/sdk/orvane_game_config.h"
#include "interface/store/shop_offers_controller.h"
#include "quests/guidance/destination_arrow_remote_data_controller.h"
#include "quests/timing_calculator_controller.h"
#include "services/local/sheet.h"
#include "world/merchants/reseller/reseller_data.h"
#include "world/merchants/trash_merchant_controller.h"
#include "world/patterns/increased_patterns_controller.h"
#include "world/production/resources_take_controller.h"

namespace faults {
namespace {

/// Switches every feature on and names what the first entry holds, so that a wrong value beside these is really used.
constexpr std::string_view kSample = R"({
    "levels": {"GameBioms": [{"Name": "Meadow", "Levels": ["Meadow3", "Map1", "Race1"]}],
               "EndgameBiom": {"Name": "Candy", "Levels": ["Candy1"]}},
    "interstitialsInfo": {"showOnMine": true, "showOnPutResources": true, "showOnLevelCompleted": true,
                          "showOnPutResourcesOnMain": true},
    "rewardedInfo": {"UseEnchantedTools": true, "UseBackpack": true, "UsePig": true, "UseGenerators": true,
                     "UseUpgradeAds": true, "AmountGemsForViewingAdsInBiomes": [50]},
    "ticketsInfo": {},
    "offersInfo": {"ShowNoAdsOnStart": true, "offers": [{"name": "gems_small", "value": 400}]},
    "adsFadeInfo": {"showAdsFade": true, "showTimer": true},
    "adsBonusData": {"UseInGameElements": true, "UseAdsPanel": true, "eToolsData": {"use": true}},
    "map_meta_data": {"buildings_money_per_second": [0.1]},
    "increasedData": {"UseIncreasedPattern": true, "IncreasedInfo": [
        {"PatternName": "SawmillSite", "Coefficients": [{"ThingConfigName": "Block-Wood", "PatternCoefficient": 0.8}]}]},
    "cameraData": {"useRemoteCamera": true, "followOffsetY": 16, "followOffsetZ": -12},
    "upgradesRemoteData": {"useRemoteUpgrades": true, "upgradesInfo": [
        {"name": "Speed", "Levels": [{"Value": 0.1, "Cost": 0}, {"Value": 0.2, "Cost": 10}]},
        {"name": "Backpack", "Levels": [{"Value": 5, "Cost": 0}]},
        {"name": "Mine Chance", "Levels": [{"Value": 0.1, "Cost": 0}]},
        {"name": "Farm Capacity", "Levels": [{"Value": 5, "Cost": 0}]},
        {"name": "Factory Speed", "Levels": [{"Value": 1, "Cost": 0}]}]},
    "gemsData": {"useMathOnFinish": true, "useMathOnQuests": true,
                 "levels": [{"name": "Meadow3", "completionReward": 100, "questsReward": 100}]},
    "abInfo": {"hideUpgrader": false, "useStepsFX": true, "useGrass": true, "punchFactory": true, "useMisclicks": true,
               "triggersInfos": [{"TriggerName": "Reseller", "SizeX": 3, "SizeZ": 3}],
               "generatorsData": [{"levels": [0], "count": 20}]},
    "arrowData": {"questsInfo": [{"levelName": "Meadow3"}]},
    "patternStagesData": {"Patterns": [{"Name": "Balloon", "Stages": [
        {"CompleteThings": [{"Thing": "Block-Wood Processed", "Factor": 0.5, "GenerateChildQuests": true},
                            {"Thing": "Block-Canvas", "Factor": 0.5, "GenerateChildQuests": true}]}]}]},
    "resellerData": {"datas": [{"MinTimingToShow": 0, "FromLayer": 0}]},
    "useFirstTutorial": 0
})";

/// Gives the key's record all the fields that its type lists.
template <class Record>
void Complete(Json& keys, const std::string& key) {
    // Parsing and writing back turns fields that the JSON leaves out into explicit ones, which
    // gives Replaced more places to spoil. A missing key is parsed as an empty object.
    keys.Set(key, ToJson(*ParseRecord<Record>(keys.Find(key) ? keys.At(key).Dump() : "{}", key)));
}

/// Every key, with every field.
Json SoundKeys() {
    Json keys = ToJson(OrvaneGameConfig());
    // The named sample keeps the parsed JSON alive while the loop refers to its members. Its
    // values are set over the defaults from OrvaneGameConfig.
    for (const Json sample = Json::Parse(kSample, "sample"); const auto& [key, value] : sample.Members())
        keys.Set(key, value);
    // The sample says nothing of these three, so they start empty and get their fields from
    // Complete below.
    for (const char* key : {"resourcesTakeInfo", "trashInfo", "timingData"}) keys.Set(key, Json(Json::Kind::Object));
    // Completing must follow the sample, since it reads the value that the key holds by then.
    Complete<InterstitialRemoteInfo>(keys, "interstitialsInfo");
    Complete<RewardedRemoteInfo>(keys, "rewardedInfo");
    Complete<ShopOffersRemoteData>(keys, "offersInfo");
    Complete<AdsFadeRemoteInfo>(keys, "adsFadeInfo");
    Complete<ResourcesTakeRemoteData>(keys, "resourcesTakeInfo");
    Complete<TrashRemoteData>(keys, "trashInfo");
    Complete<MetaRemoteData>(keys, "map_meta_data");
    Complete<IncreasedPatternsRemoteData>(keys, "increasedData");
    Complete<AdsBonusRemoteData>(keys, "adsBonusData");
    Complete<RemoteCameraData>(keys, "cameraData");
    Complete<GemsMathRemoteData>(keys, "gemsData");
    Complete<ABRemoteData>(keys, "abInfo");
    Complete<DestinationArrowRemoteData>(keys, "arrowData");
    Complete<ResellerDataArray>(keys, "resellerData");
    Complete<TimingRemoteData>(keys, "timingData");
    return keys;
}

/// The value with the one at that place within it replaced. Places count down, depth first, from the value itself.
Json Replaced(const Json& value, int& place, const Json& replacement) {
    // In [1, {"a": 2}] place 0 is the list, 1 the number 1, 2 the object and 3 the number 2. The
    // count goes on below zero after the hit, so nothing else is replaced.
    if (place-- == 0) return replacement;
    // A list is rebuilt from empty by appending, while an object starts as a copy whose members
    // are set again under their own keys.
    Json copy = value.IsList() ? Json(Json::Kind::List) : value;
    if (value.IsList()) {
        for (const Json& item : value.Items()) copy.Append(Replaced(item, place, replacement));
    } else if (value.IsObject()) {
        for (const auto& [key, member] : value.Members()) copy.Set(key, Replaced(member, place, replacement));
    }
    return copy;
}

int CountPlaces(const Json& value) {
    // Starting below zero, the count never meets 0, so nothing is replaced and each value visited
    // takes one off. Four places leave -5, and -1 - -5 gives 4.
    int place = -1;
    Replaced(value, place, Json());
    return -1 - place;
}

// All of these are JSON texts except the last, a marker for which WrongValue builds its own
// nesting.
constexpr const char* kWrongValues[] = {"0",  "-1", "1e300", "-1e300",  "2000000", "1e-30",
                                        "[]", "{}", "null",  "\"{0}\"", "[null]",  "deep"};
constexpr int kWrongCount = std::size(kWrongValues);
// Must stay below the stride of 37 in SpoiledKeys. A key with 37 places would share that factor
// with the stride, and its rounds would keep returning to the same few cases.
constexpr int kMostPlaces = 36;

Json WrongValue(int number) {
    const std::string_view text = kWrongValues[number % kWrongCount];
    if (text != "deep") return Json::Parse(text, "wrong value");
    // Each turn wraps the value so far in another list, which ends as 500 lists around one default
    // value.
    Json nested;
    for (int depth = 0; depth < 500; ++depth) {
        Json outer(Json::Kind::List);
        outer.Append(std::move(nested));
        nested = std::move(outer);
    }
    return nested;
}

class RemoteKeys : public Trial {
protected:
    /// Each key has one wrong value in a round. All the rounds together put every wrong value at every place.
    Json SpoiledKeys() {
        Json keys(Json::Kind::Object);
        int offset = 0;
        for (const Json sound = SoundKeys(); const auto& [key, value] : sound.Members()) {
            const int places = CountPlaces(value);
            EXPECT_LE(places, kMostPlaces) << key;
            // The stride is a prime, so no case is skipped, and the first few rounds already differ widely.
            const int number = (GetParam() * 37 + (offset += 53)) % (places * kWrongCount);
            int place = number / kWrongCount;
            // Without its level lists the game would start where the sample names nothing.
            const bool isSpared = key == "levels" && GetParam() < kMostPlaces * kWrongCount;
            keys.Set(key, isSpared ? value : Replaced(value, place, WrongValue(number)));
        }
        return keys;
    }

    /// Through three entries: by the sample, a building level with all boosts, the map and a race.
    static void Play(Life& life) {
        life.PlayFor(40);
        // Play may have been cut off with a sheet open, which has to go before Buy accepts the
        // sheet of its own order.
        if (services::Sheet::Current()) services::Sheet::Current()->Dismiss();
        Life::Buy("gems_small");
        if (const auto aspects = CharacterAspectsController::OfPlayer()) {
            for (const AspectType type : EnumValues<AspectType>()) aspects->AddAspect(type, true, false);
        }
        // Interstitials wait for the first minutes to pass.
        Game::InterstitialsController().UpdateNextInterstitialTime();
        life.Roam(25);
        for (int index = 1; index < 3; ++index) {
            // The index is set by hand further down, so the next entry loads whether or not
            // finishing the level moved it on.
            if (const auto level = FindComponent<InGameControllerBase>()) level->FinishLevel();
            life.Roam(3);
            Game::PlayerData().SetCurrentLevelIndex(index);
            Game::LevelsController().LoadNext();
            life.WaitForLoad();
            // One step of 1000 seconds, 20000 times the usual frame, confronts the new entry with
            // a huge jump in time.
            life.Frame(1000);
            life.Roam(4);
        }
    }
};

TEST_P(RemoteKeys, WithWrongValuesAreSurvived) {
    // Built in the parent, so that the keys can still be printed when the child crashes. If a key
    // has too many places, that check has already failed and InProcess returns without running
    // anything.
    const Json keys = SpoiledKeys();
    InProcess([&] {
        Life life({}, 0, GetParam(), keys);
        Play(life);
    });
    if (HasFailure()) fmt::print("The keys were {}\n", keys.Dump());
}

// The long run has (36 + 12) * 12 = 576 rounds: 432 for the other keys and 144 for the levels.
INSTANTIATE_TEST_SUITE_P(Round, RemoteKeys, Rounds(8, (kMostPlaces + 12) * kWrongCount));

// Runs in the test process itself and, unlike the spoiled rounds, also allows no logged errors.
TEST(RemoteSample, IsSound) {
    Life life({}, 0, 1, SoundKeys());
    EXPECT_TRUE(life.Finish());
    EXPECT_EQ(life.LoggedErrors(), 0);
}

}  // namespace
}  // namespace faults
