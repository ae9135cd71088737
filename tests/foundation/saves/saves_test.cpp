/*
 * Checks the save files from their bytes up to the autosave that writes them. A slot is a set of
 * record kinds named by a bit mask; it is kept for each biome in three files written in turn, so a
 * damaged or failed write leaves an older one to read. The first tests save and load GameSaveData
 * directly, the next put damaged bytes over a whole file, and the last run a small savable object
 * and a scripted level through autosave, finish and restart. The order of change, autosave, finish
 * and restart decides what the next start finds.
 */
#include "engine/storage/data_folder.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/player/player_data.h"
#include "foundation/saves/savable_object_base.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

// The bits 2, 4, 16 and 32 together; farms and chests both lie in this slot.
constexpr int kMixedSlot = 54;
// A block begins with a four-byte count, so four zeros are a block without records. The s suffix
// keeps the zero bytes, at which a plain literal would end.
const std::string kEmptyBlock = "\0\0\0\0"s;

// The biome comes last in the parameters but first in the name: FileName(54, 1) is
// "Sa1_0_54_1.dat".
std::string FileName(int mask, int rotation, int biom = 0) {
    return fmt::format("Sa1_{}_{}_{}.dat", biom, mask, rotation);
}

using SaveFileTest = RuntimeTest;

TEST_F(SaveFileTest, TheBytesOfEveryRecord) {
    // The mask 510 is 8 + 54 + 64 + 128 + 256, the slots of the autosave tests joined, so one file
    // holds every kind of record.
    GameSaveData slot(510);
    slot.Patterns["P"].Indexes = {1, 0x0203};
    slot.Patterns["Done"].IsCompleted = true;
    slot.Factories["F"].InCounts = {5, 6};
    slot.BackPacks["B"].SavedThings = {{"Wood", 300}};
    slot.Farms["Fa"].Count = 7;
    slot.ResourceGenerators["G"].Count = 8;
    slot.MiningZonesSolid["Z"].Indexes = {3, 0, 2};
    slot.Chests["C"].ActiveChestsIndexes = {4};
    slot.Resellers["R"].SavedThings = {{"Ice", 0}};
    // The file starts with a two-byte version, followed by one block for each kind in a fixed
    // order. Numbers have their low byte first: 0x0203 becomes 3, 2 and 300 becomes 0x2c, 1. A
    // name is preceded by its length. Pattern indexes take two bytes each, those of zones and
    // chests one. Any change to these bytes makes existing saves unreadable.
    slot.Save(2);

    // clang-format off
    const std::string expected =
        "\1\0"
        "\2\0\0\0" "\1P" "\0" "\2\0\0\0" "\1\0" "\3\2"   "\4Done" "\1" "\0\0\0\0"
        "\1\0\0\0" "\1F" "\2\0\0\0" "\5\0" "\6\0" "\0\0\0\0"
        "\1\0\0\0" "\1B" "\1\0\0\0" "\4Wood" "\x2c\1"
        "\1\0\0\0" "\2Fa" "\7\0"
        "\1\0\0\0" "\1G" "\x08\0"
        "\1\0\0\0" "\1Z" "\3\0\0\0" "\3\0\2" "\0\0"
        "\1\0\0\0" "\1C" "\1\0\0\0" "\4"
        "\1\0\0\0" "\1R" "\1\0\0\0" "\3Ice" "\0\0"s;
    // clang-format on
    EXPECT_EQ(DataFolder::Read("Sa1_2_510_1.dat"), expected);

    // Loading and saving again under another biome must give the same bytes, so no field is lost
    // or reordered on the way.
    GameSaveData loaded(510);
    loaded.Load(2);
    loaded.Save(3);
    EXPECT_EQ(DataFolder::Read("Sa1_3_510_1.dat"), expected);
}

TEST_F(SaveFileTest, WritesRotateAndTheLastOneIsReadEvenWhenTheClockWentBack) {
    GameSaveData slot(kMixedSlot);
    // Three files take turns, so the fourth write replaces the first.
    for (const int rotation : {1, 2, 0, 1}) {
        ++slot.Farms["Farm"].Count;
        slot.Save(0);
        const std::filesystem::path file = DataPath() / FileName(kMixedSlot, rotation);
        ASSERT_TRUE(exists(file));
        // Sets this file a day ahead, as if the clock had later been put back. The writes that
        // follow must still be taken for the newest.
        if (rotation == 2) last_write_time(file, last_write_time(file) + std::chrono::hours(24));

        // A new object has nothing in memory, so its count can come only from the files.
        GameSaveData loaded(kMixedSlot);
        loaded.Load(0);
        EXPECT_EQ(loaded.Farms["Farm"].Count, slot.Farms["Farm"].Count);
    }
}

class DamagedSaveTest : public RuntimeTest {
protected:
    /// Loads the slot with `newest` lying over an older, whole file whose only record is the farm "Old".
    GameSaveData LoadOver(const std::string& newest) {
        GameSaveData slot(kMixedSlot);
        slot.Farms["Old"].Count = 1;
        slot.Save(0);
        // The time of the older file is passed along, since the damaged one has to rank as the
        // newer of the two.
        DataFolder::Write(FileName(kMixedSlot, 2), newest, DataFolder::Info(FileName(kMixedSlot, 1))->lastWrite);
        // The slot still holds "Old" in memory, so loading must replace its contents: a whole
        // newest file without that farm has to leave it gone.
        slot.Load(0);
        return slot;
    }

    // Compares the complete content, so a damaged file that was read in part before the fallback
    // is noticed as well.
    static bool FellBack(const GameSaveData& slot) {
        return slot.Farms.size() == 1 && slot.Farms.contains("Old") && slot.Chests.empty();
    }

    // The version and the first three blocks, all empty; the next bytes are the block of farms.
    const std::string head = "\1\0"s + kEmptyBlock + kEmptyBlock + kEmptyBlock;
};

TEST_F(DamagedSaveTest, AFileCutBetweenBlocksLoadsThemAndAnyOtherCutFallsBack) {
    const std::string farms = "\1\0\0\0\3New\x09\0"s;
    const std::string chests = "\1\0\0\0\1C\2\0\0\0\1\2"s;
    const std::string whole = head + farms + kEmptyBlock + kEmptyBlock + chests + kEmptyBlock;
    // Ends of the version and of the eight blocks. The farm block has 4 + 1 + 3 + 2 = 10 bytes and
    // ends at 14 + 10 = 24; the chest block has 4 + 2 + 4 + 2 = 12 and ends at 32 + 12 = 44.
    const std::vector<size_t> blockEnds{2, 6, 10, 14, 24, 28, 32, 44, 48};
    ASSERT_EQ(whole.size(), blockEnds.back());

    for (size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        const GameSaveData slot = LoadOver(whole.substr(0, length));
        const bool isWhole = std::ranges::count(blockEnds, length) > 0;
        EXPECT_EQ(FellBack(slot), !isWhole);
        EXPECT_EQ(slot.Farms.contains("New"), isWhole && length >= 24);
        EXPECT_EQ(slot.Chests.contains("C"), isWhole && length >= 44);
        // A file too short for its version falls back without an error; a cut inside a block is
        // logged once.
        EXPECT_EQ(TakeErrors().size(), !isWhole && length > 2 ? 1u : 0u);
    }
}

TEST_F(DamagedSaveTest, DamageFallsBackWithoutAllocatingWhatItClaims) {
    EXPECT_TRUE(FellBack(LoadOver("\2\0"s + kEmptyBlock))) << "another version, which is not logged";
    EXPECT_TRUE(TakeErrors().empty());

    // The counts and lengths claim far more than the bytes that follow, so they must be checked
    // against the rest of the file before memory is reserved.
    for (const std::string& damaged : {
             head + "\xff\xff\xff\x7f"s,                      // two billion farms
             head + "\1\0\0\0\xff\xff\xff\xff\x07"s,          // a name of two gigabytes
             "\1\0\1\0\0\0\1P\0\xff\xff\xff\x7f"s,            // two billion nodes
             head + "\2\0\0\0\1A\1\0\1A\2\0"s + kEmptyBlock,  // one name twice
         }) {
        EXPECT_TRUE(FellBack(LoadOver(damaged)));
        EXPECT_EQ(ExpectError("Can't read a block"), 1);
    }
}

/// Saves one number twice: as a farm, which outlives a level, and as a chest, which does not.
class Tally : public SavableObjectBase {
public:
    std::string GetSaveName() const override { return "Tally"; }
    int GetMask() const override { return SaveMask::kFarms; }

    // Starts from 0 when the slot has no such farm, as in a biome entered for the first time.
    void Load() override {
        count = GetSpecificSaveData().Farms.ValueOr("Tally", {}).Count;
        hasChest = GetSpecificSaveData().Chests.contains("Tally");
    }

    void UpdateSavableData() override {
        GetSpecificSaveData().Farms["Tally"].Count = count;
        GetSpecificSaveData().AddChest("Tally", {});
    }

    // The event marks the slot as changed; without it the autosave would have nothing to write.
    void Set(uint16_t value) {
        count = value;
        OnChange.Invoke();
    }

    uint16_t count = 0;
    bool hasChest = false;
};

// Leaves the start and the finish of play to the test: preparing does nothing, so the level does
// not run until StartGame is called.
class ScriptedLevel : public InGameControllerBase {
public:
    using InGameControllerBase::StartGame;
    void FinishLevel() override { SetInGameState(GameState::Finished); }

private:
    void PrepareGame() override {}
};

REGISTER_TYPE(Tally);
REGISTER_TYPE(ScriptedLevel);

class AutosaveTest : public GameTest {
protected:
    // A little longer than the pause between two autosaves, so stepping this long covers one.
    static constexpr float kCycle = 3.2f;

    Tally& Enter(bool started = true) {
        PlayScene(R"({"Tally": {}}, {"ScriptedLevel": {}})");
        if (started) FindComponent<ScriptedLevel>()->StartGame();
        return *FindComponent<Tally>();
    }

    std::vector<std::string> SaveFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
            if (entry.path().extension() == ".dat") names.push_back(entry.path().filename());
        }
        // A directory is listed in no fixed order. Sorting is by text, which puts 128 before 54.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(AutosaveTest, OnlyAChangedSlotOfARunningLevelIsWritten) {
    // The change comes before the level runs, so it has to wait for the start without being lost.
    Enter(false).Set(4);
    StepSeconds(kCycle);
    EXPECT_TRUE(SaveFiles().empty());

    FindComponent<ScriptedLevel>()->StartGame();
    StepSeconds(2 * kCycle);
    // Two cycles leave a single file, since nothing changed after the first write.
    EXPECT_THAT(SaveFiles(), ElementsAre("Sa1_0_54_1.dat"));

    Restart();
    EXPECT_EQ(Enter().count, 4);
}

TEST_F(AutosaveTest, AFinishDropsWaitingChangesAndWhatMustNotOutliveTheLevel) {
    Tally& tally = Enter();
    tally.Set(4);
    StepSeconds(kCycle);
    // Not yet written when the level finishes, so this 5 is dropped and the next start finds the
    // 4.
    tally.Set(5);
    FindComponent<ScriptedLevel>()->FinishLevel();
    Step();
    // Each slot twice: the world as the level finished, then without what must not outlive the level.
    EXPECT_THAT(SaveFiles(), ElementsAre("Sa1_0_128_1.dat", "Sa1_0_128_2.dat", "Sa1_0_256_1.dat", "Sa1_0_256_2.dat",
                                         "Sa1_0_54_0.dat", "Sa1_0_54_1.dat", "Sa1_0_54_2.dat", "Sa1_0_64_1.dat",
                                         "Sa1_0_64_2.dat", "Sa1_0_8_1.dat", "Sa1_0_8_2.dat"));
    // A further cycle would bring out a dropped change that was still waiting somewhere.
    StepSeconds(kCycle);
    Restart();
    const Tally& next = Enter();
    EXPECT_EQ(next.count, 4);
    EXPECT_FALSE(next.hasChest);
}

TEST_F(AutosaveTest, WhatAFinishLeftInTheFilesIsClearedOnTheNextStart) {
    constexpr int kLevelOfAnotherBiome = 100;
    for (const bool throughAnotherBiome : {false, true}) {
        SCOPED_TRACE(throughAnotherBiome);
        Enter().Set(4);
        StepSeconds(kCycle);
        FindComponent<ScriptedLevel>()->FinishLevel();
        Restart();  // before the end of the frame, at which the files are cleared
        if (throughAnotherBiome) {
            // Entering another biome first puts other files in use; the chest left in the first
            // biome must still be cleared on the return.
            Game::PlayerData().SetCurrentLevelIndex(kLevelOfAnotherBiome);
            EXPECT_EQ(Enter().count, 0);
            Game::PlayerData().SetCurrentLevelIndex(0);
        }
        const Tally& next = Enter();
        EXPECT_EQ(next.count, 4);
        EXPECT_FALSE(next.hasChest);
    }
}

TEST_F(AutosaveTest, EachBiomeHasItsOwnFilesWhichAreReadOnlyOnEnteringIt) {
    constexpr int kLevelOfAnotherBiome = 100;
    Enter().Set(4);
    StepSeconds(kCycle);
    Game::PlayerData().SetCurrentLevelIndex(kLevelOfAnotherBiome);
    EXPECT_EQ(Enter().count, 0);
    Game::PlayerData().SetCurrentLevelIndex(0);
    EXPECT_EQ(Enter().count, 4);

    // With its file gone, the count can come only from memory: moving to another level of the same
    // biome must not read the files again.
    DataFolder::Remove(FileName(kMixedSlot, 1));
    Game::PlayerData().SetCurrentLevelIndex(1);
    EXPECT_EQ(Enter().count, 4);
}

TEST_F(AutosaveTest, AFailedWriteIsLoggedAndLeavesTheOlderFile) {
    Tally& tally = Enter();
    tally.Set(4);
    StepSeconds(kCycle);
    // A directory that is not empty stands where the next file in turn belongs, so the write
    // cannot replace it.
    create_directories(DataPath() / FileName(kMixedSlot, 2) / "in the way");
    tally.Set(5);
    StepSeconds(kCycle);
    EXPECT_EQ(TakeErrors().size(), 1u);
    Restart();
    // The 5 reached no file, so the restart reads the 4 from the write before it.
    EXPECT_EQ(Enter().count, 4);
}

}  // namespace
}  // namespace game
