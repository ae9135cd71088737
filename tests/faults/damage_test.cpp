/*
 * Plays for a while to make a sound data folder, then damages copies of it and checks that the
 * game still loads, plays on or finishes a level. The damage goes from raw bytes of save files and
 * of the preference database to single preference values and quest records that stay readable on
 * the outside. Each attempt starts from the sound folder again, so damage does not pile up. A
 * second fixture leaves the contents alone and makes the disk fail instead, by a file in the
 * folder's place or by a limit on file size.
 */
#include <sys/resource.h>

#include <csignal>

#include "characters/aspects/character_aspects_controller.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preference_database.h"
#include "engine/storage/prefs.h"
#include "faults/life.h"
#include "faults/trial.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/prefs/pref_bytes_extensions.h"
#include "foundation/saves/game_save_data.h"

namespace faults {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceDatabase::Value;

constexpr int kFirstMap = 4;
constexpr int kFirstRace = 2;

/// The keys that a few minutes of play may not have stored.
constexpr const char* kRarerKeys[] = {
    "MSCENBLDPRFSVL",
    "SFXENBLDPRFSVL",
    "Inttntsfk",
    "PP-cnoasfx",
    "ndsskplsfs",
    "nlsttmdfs",
    "rwdnstks",
    "lstnrdwdnswddd",
    "RateUsState",
    "PP_mpt",
    "RecMrc",
    "Fpsfmnk",
    "PP_Agt",
    "pgrdSpeed_lvsl",
    "pgrdBackpack_lvsl",
    "pgrdMineExtraChance_lvsl",
    "pgrdFarmCapacity_lvsl",
    "pgrdFactorySpeed_lvsl",
};

/// A data folder that has seen the map, the store, boosts and some minutes of a building level, and is then damaged.
class Damage : public Trial {
protected:
    void SetUp() override {
        const float seconds = random.Range(60.0f, 220.0f);
        InProcess([&] { Life(sound, kFirstMap).Finish(); });
        InProcess([&] {
            Life life(sound, AnyBuildingLevel());
            life.PlayFor(seconds);
            life.Roam(10);
        });
        InProcess([&] {
            // Without an index, a life starts at the level that the folder has stored.
            Life life(sound);
            life.WaitForLoad();
            Life::Buy("tools_forever");
            if (const auto aspects = CharacterAspectsController::OfPlayer()) {
                for (const AspectType type : EnumValues<AspectType>()) aspects->AddAspect(type, true, false);
            }
            life.Wait(5);
        });
    }

    /// Damages a fresh copy of the folder and plays on it, a few times over.
    void Try(const std::function<void()>& damage, const std::function<void()>& play) {
        // The damage is done in the test's own process and the play in another, so a crash there
        // ends the play and not the test.
        for (int attempt = 0; attempt < (AreTrialsLong() ? 6 : 2); ++attempt) {
            SCOPED_TRACE(fmt::format("damage {} on entry {}", attempt, AnyBuildingLevel()));
            CopyFolder(sound, data);
            damage();
            InProcess(play);
        }
    }

    // Starts the stored level, a map and a race, each on its own copy of the folder, so that what
    // one life writes or repairs cannot help the next.
    void ExpectEveryKindOfScenePlays() {
        for (const std::optional<int> index : {std::optional<int>(), {kFirstMap}, {kFirstRace}}) {
            CopyFolder(data, scratch / "copy");
            Life life(scratch / "copy", index);
            life.WaitForLoad();
            life.Roam(index ? 5 : 15);
        }
    }

    // One time in six the bytes are cut at a random length, which may be 0. Otherwise 1 to 20
    // changes are made, which may hit the same byte twice. Empty input has nothing to change and
    // skips the loop.
    std::string Mutated(std::string bytes) {
        const auto anywhere = [&] { return static_cast<size_t>(random.Range(0, static_cast<int>(bytes.size()))); };
        if (OneIn(6)) return bytes.substr(0, anywhere());
        for (int count = Pick(std::array{1, 1, 2, 3, 20}); count > 0 && !bytes.empty(); --count) {
            const size_t at = anywhere();
            // Mostly over numbers, since a record whose name is changed is merely never asked for.
            if (std::isalpha(static_cast<unsigned char>(bytes[at])) && !OneIn(4)) {
                // Cancels the loop's own decrement, so a skipped letter does not use up a change.
                // The loop still ends on text made of letters alone, as one letter in four is let
                // through.
                ++count;
            } else if (OneIn(2)) {
                // The shift binds tighter than the xor, so this flips a single bit: with bit 3,
                // '1' (0x31) becomes '9' (0x39).
                bytes[at] = static_cast<char>(bytes[at] ^ 1 << random.Range(0, 8));
            } else {
                bytes[at] = Pick(std::array{'\0', '\xff', '\xff', '\x7f', '9', '-'});
            }
        }
        return bytes;
    }

    void MutateFile(const fs::path& file) {
        // The file must exist, or this throws. Its time is put back after the write, so the damage
        // does not make the file look newer than it was.
        const auto time = fs::last_write_time(file);
        WriteFile(file, Mutated(*ReadFile(file)));
        fs::last_write_time(file, time);
    }

    /// Changes the values of the preferences, and leaves their database sound.
    void ChangePreferences(const std::function<void(const std::string& key, Value& value)>& change) {
        PreferenceDatabase database;
        PreferenceDatabase::Values values = database.Open(data / "preferences.db");
        // A key that is already stored keeps its value, and a missing one is added as the integer
        // 0.
        for (const char* key : kRarerKeys) values.emplace(key, 0);
        std::set<std::string> keys;
        // Every key goes into the set, changed or not, so that the save covers the added ones too.
        for (auto& [key, value] : values) change(*keys.insert(key).first, value);
        ASSERT_TRUE(database.Save(values, keys));
    }

    const fs::path sound = scratch / "sound";
};

TEST_P(Damage, ToSaveFilesLeavesALevelThatCanBeFinished) {
    const auto damage = [&] {
        // Directory order is unspecified. The sorted set gives the random draws a fixed order of
        // files, and completes the listing before any file is rewritten.
        std::set<fs::path> files;
        for (const fs::directory_entry& file : fs::directory_iterator(data)) files.insert(file);
        for (const fs::path& file : files) {
            if (file.extension() == ".dat" && !OneIn(4)) MutateFile(file);
        }
    };
    Try(damage, [&] { EXPECT_TRUE(Life(data).Finish()); });
}

TEST_P(Damage, ThatLeavesEveryCountAtItsLargestIsSurvived) {
    CopyFolder(sound, data);
    InProcess([&] {
        using namespace SaveMask;
        const Life life(data);
        const int biome = Game::LevelsController().GetActiveBiomIndex();
        // Each mask is a slot that is loaded, filled and saved by itself. This process writes the
        // slots, and the next one has to play on them.
        for (const int mask : {kFactories, kBackPacks, kFarms | kResourceGenerators | kChests | kResellers}) {
            GameSaveData slot(mask);
            slot.Load(biome);
            for (auto& [name, factory] : slot.Factories)
                factory.InCounts = factory.OutCounts = {UINT16_MAX, UINT16_MAX};
            for (auto& [name, backPack] : slot.BackPacks) backPack.SavedThings = {{"Block-Wood", UINT16_MAX}};
            for (auto& [name, farm] : slot.Farms) farm.Count = UINT16_MAX;
            for (auto& [name, generator] : slot.ResourceGenerators) generator.Count = UINT16_MAX;
            // Both far too many entries and the same index a thousand times.
            for (auto& [name, chests] : slot.Chests) chests.ActiveChestsIndexes.assign(1000, 0);
            // The loops above change entries that are already there, but this one names its entry,
            // so it is done just for the mask that includes resellers.
            if (mask & kResellers) slot.Resellers["reserl"].SavedThings = {{"Block-Wood", UINT16_MAX}};
            slot.Save(biome);
        }
    });
    InProcess([&] { Life(data).PlayFor(60); });
}

TEST_P(Damage, ToQuestRecordsIsSurvived) {
    const auto damage = [&] {
        std::vector<std::string> keys;
        // Changes no value, and serves to list the quest keys. They are damaged afterwards through
        // a runtime on the same folder, which ends before the play begins.
        ChangePreferences([&](const std::string& key, Value&) {
            if (key.starts_with("PP_qsa")) keys.push_back(key);
        });
        const Runtime runtime({.dataFolder = data});
        for (const std::string& key : keys) {
            const std::string bytes = Mutated(PrefBytesExtensions::GetBytesArray(key));
            // Mostly the decoded bytes are damaged and encoded again, so that the damage gets past
            // the decoding and into the record. One time in eight, or when there are no bytes, the
            // stored string itself is damaged. The cast gives both branches the type void.
            OneIn(8) || bytes.empty() ? Prefs::SetString(key, Mutated(Prefs::GetString(key)))
                                      : static_cast<void>(PrefBytesExtensions::SetBytesArray(key, bytes));
        }
    };
    // The playtest goes only where quests send it, so it cannot finish a level whose quests wrongly count as paid.
    Try(damage, [&] { Life(data).PlayFor(100); });
}

TEST_P(Damage, ToPreferencesIsSurvived) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The rows follow the order of the types in Value: integer, float, string. The long run of
    // brackets is JSON nested 100,000 deep, which a parser that recurses without a limit could not
    // survive.
    const std::vector<Value> wrongValues[] = {
        {0, -1, 3, 1'000'000, INT_MAX, INT_MIN},
        {0.0f, -1.0f, 1e-40f, 3e38f, -3e38f, kInfinity, -kInfinity},
        {"", "-1", "9223372036854775807", "3155378975999999999", "\xff\xfe{}", std::string(100'000, '['),
         R"({"BiomDatas": [{"Name": "Meadow", "ActiveBuildings": -2147483648, "LastGetTime": 3155378975999999999}]})",
         R"({"BiomDatas": [{"Name": "Meadow", "ActiveBuildings": 1e99, "LastGetTime": 0}, {}, null]})"}};
    const auto change = [&](const std::string& key, Value& value) {
        // The stored level is changed one time in six and other keys every second time, so most
        // attempts still start on the level that was played.
        if (!OneIn(key == PlayerData::CURRENT_LEVEL_INDEX ? 6 : 2)) return;
        if (const auto* text = std::get_if<std::string>(&value); text && OneIn(2)) {
            value = Mutated(*text);
        } else {
            // One time in five the row is picked at random too, so the value may also have the
            // wrong type.
            value = Pick(OneIn(5) ? Pick(wrongValues) : wrongValues[value.index()]);
        }
    };
    Try([&] { ChangePreferences(change); }, [&] { ExpectEveryKindOfScenePlays(); });
}

TEST_P(Damage, ToThePreferenceDatabaseIsSurvived) {
    const auto damage = [&] {
        // Most of the file is unused space.
        for (int times = Pick(std::array{1, 5, 30}); times > 0; --times) MutateFile(data / "preferences.db");
        // SQLite reads a file of this name as its write-ahead log, and here it finds the damaged
        // bytes of a whole database instead.
        if (OneIn(3)) WriteFile(data / "preferences.db-wal", Mutated(*ReadFile(sound / "preferences.db")));
    };
    Try(damage, [&] { ExpectEveryKindOfScenePlays(); });
}

INSTANTIATE_TEST_SUITE_P(Round, Damage, Rounds(1, 17));

class DataFolderFault : public Trial {
protected:
    /// As on a full disk, no file can grow beyond that.
    static void LimitFileSize(rlim_t bytes) {
        // By default this signal kills the process. Ignored, it lets the write fail with an error
        // that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit moves, capped by the hard one, so a later call can raise it again.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

TEST_P(DataFolderFault, AFileInTheFoldersPlaceIsReportedOnceAndTheGameGoesOn) {
    WriteFile(data, "in the way");
    Life life(data, AnyBuildingLevel());
    EXPECT_TRUE(life.Finish());
    EXPECT_TRUE(life.Finish());
    // Two levels were finished without a folder to save in, yet the failure is told once and not
    // at each save.
    EXPECT_EQ(life.LoggedErrors(), 1);
}

TEST_P(DataFolderFault, AFullDiskKeepsWhatWasSavedAndTheLevelGoesOn) {
    const int index = AnyBuildingLevel();
    Life(data, index).PlayFor(60);
    InProcess([&] {
        // With 0 no byte can be written, while 20 and 5000 let a write begin and fail partway.
        LimitFileSize(Pick(std::array{0, 20, 5000}));
        {
            Life life(data);
            EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), index);
            EXPECT_TRUE(life.Finish());
            EXPECT_EQ(life.LoggedErrors(), 1);
        }
        // Lifted after the inner scope has ended the life, so anything it writes while closing
        // meets the limit too.
        LimitFileSize(RLIM_INFINITY);
    });

    Life life(data);
    // The level finished under the limit was not stored, so the old index must still be there, and
    // whole: this start logs no error.
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), index);
    EXPECT_TRUE(life.Finish());
    EXPECT_EQ(life.LoggedErrors(), 0);
}

TEST_P(DataFolderFault, ProgressReachesADiskThatHasRoomAgain) {
    const int index = AnyBuildingLevel();
    InProcess([&] {
        LimitFileSize(0);
        Life life(data, index);
        // Nothing can be stored until the clock reaches 60. After that the limit is gone, and the
        // progress held in memory must still reach the folder.
        life.afterFrame = [] { LimitFileSize(Time::Now() < 60 ? 0 : RLIM_INFINITY); };
        EXPECT_TRUE(life.Finish());
    });
    const Life life(data);
    // A new life reads this from the disk, so it shows that the finish was stored and not just
    // remembered.
    EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), index + 1);
}

INSTANTIATE_TEST_SUITE_P(Round, DataFolderFault, Rounds(1, 8));

}  // namespace
}  // namespace faults
