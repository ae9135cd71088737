/*
 * Tests what outlasts a run: preferences, files in the data folder and the binary record format.
 * Restart, or Quit followed by Boot, stands for leaving the game and coming back. Tests that
 * change the folder behind the engine's back quit first, so that the next Boot has to deal with
 * what it finds.
 */
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/storage/binary.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preference_database.h"
#include "engine/storage/prefs.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

using namespace std::string_literals;

class StorageTest : public RuntimeTest {};

TEST_F(StorageTest, PreferencesKeepTheirTypesOverARestart) {
    Prefs::SetInt("level", -7);
    Prefs::SetFloat("boost", 2);
    // The quote in the key and the zero byte in the value must survive. The s suffix keeps the
    // zero, which would end a plain C string.
    Prefs::SetString("it's", "12\0\xff"s);
    Prefs::SetInt("gone", 1);
    Prefs::Flush();
    // The key is already on disk by now, so the deletion itself has to be saved too.
    Prefs::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Prefs::GetInt("level"), -7);
    EXPECT_EQ(Prefs::GetFloat("boost"), 2);
    EXPECT_EQ(Prefs::GetString("it's"), "12\0\xff"s);
    // A number stored as a float is not handed out as an int, so the default of 5 comes back.
    EXPECT_EQ(Prefs::GetInt("boost", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(StorageTest, AProcessKilledRightAfterAFlushFindsTheValue) {
    // Closed before the fork, so that the two processes do not share an open store. The child
    // boots its own.
    Quit();
    const pid_t child = fork();
    if (child == 0) {
        Boot();
        Prefs::SetInt("flushed", 1);
        Prefs::Flush();
        Prefs::SetInt("unflushed", 1);
        // This signal cannot be caught, so no destructor or exit handler gets a chance to save the
        // second value.
        std::raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Makes sure that the child got as far as the kill and did not end in another way.
    ASSERT_TRUE(WIFSIGNALED(status));
    Boot();
    EXPECT_EQ(Prefs::GetInt("flushed"), 1);
    EXPECT_FALSE(Prefs::HasKey("unflushed"));
}

TEST_F(StorageTest, ACallAfterAFlushFindsTheChangesOnDiskAndKeepsItsOrder) {
    std::string calls;
    Prefs::WhenFlushed([&] { calls += "a"; });
    EXPECT_EQ(calls, "a") << "nothing waited";
    {
        const Prefs::Batch batch;
        Prefs::SetInt("level", 2);
        Prefs::WhenFlushed([&] {
            calls += "b";
            // Asked for during the calls, so it queues up behind c, which was there before it.
            Prefs::WhenFlushed([&] { calls += "d"; });
            // Copies the folder at the moment of the call, to show below that the change was on
            // disk by then.
            std::filesystem::copy(DataPath(), DataPath().string() + ".then");
        });
        Prefs::WhenFlushed([&] { calls += "c"; });
        EXPECT_EQ(calls, "a") << "the batch holds the flush back";
    }
    EXPECT_EQ(calls, "abcd");
    // As a kill at that moment would have left it.
    EXPECT_EQ(PreferenceDatabase().Open(DataPath().string() + ".then/preferences.db").count("level"), 1u);
}

TEST_F(StorageTest, ADamagedDatabaseIsSetAsideAndANewOneStarted) {
    Quit();
    std::ofstream(DataPath() / "preferences.db") << std::string(5000, 'x');
    Boot();
    EXPECT_EQ(ExpectError("is damaged"), 1);
    // The full length shows that the damaged file was kept as it was, under another name.
    EXPECT_EQ(DataFolder::Info("preferences.db.damaged")->length, 5000u);
    Prefs::SetInt("level", 2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(StorageTest, AnUnwritableFolderIsLoggedOnceAndTheGameGoesOnInMemory) {
    Quit();
    remove_all(DataPath());
    // A file in the folder's place makes writing fail for any user, which permissions would not do
    // for root.
    std::ofstream(DataPath()) << "a file where the folder should be";
    Boot();
    Prefs::SetInt("level", 2);
    Prefs::Flush();
    // The write reports failure, yet the bytes can be read back from memory. The two failed saves
    // log a single error.
    EXPECT_FALSE(DataFolder::Write("save.dat", "bytes"));
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    EXPECT_EQ(DataFolder::Read("save.dat"), "bytes");
    EXPECT_EQ(ExpectError("cannot be written"), 1);
}

TEST_F(StorageTest, AFileCanBeMadeNewerThanOneFromTheFuture) {
    // A file stamped five hours ahead, as a wrong clock might leave it. The new one must be later
    // still, so the current time will not do.
    const auto future = DataFolder::WriteTime::clock::now() + std::chrono::hours(5);
    EXPECT_TRUE(DataFolder::Write("save.dat", "bytes", future));
    EXPECT_GT(DataFolder::Info("save.dat")->lastWrite, future);
}

TEST(Binary, RecordsAreLittleEndianAndNeverReadPastTheirEnd) {
    BinaryWriter writer;
    writer.WriteUInt16(0x0102);
    writer.WriteInt32(-2);
    writer.WriteFloat(1);
    writer.WriteString(std::string(130, 'a'));
    // The length 130 takes two bytes of 7 bits, the low ones first: 0x82 is 2 with the mark for
    // more to come, and 0x01 adds 128.
    const std::string bytes = "\x02\x01\xfe\xff\xff\xff\x00\x00\x80\x3f\x82\x01"s + std::string(130, 'a');
    EXPECT_EQ(writer.Bytes(), bytes);

    const auto readAll = [](std::string_view from) {
        BinaryReader reader(from);
        return reader.ReadUInt16() == 0x0102 && reader.ReadInt32() == -2 && reader.ReadFloat() == 1 &&
               reader.ReadString().size() == 130 && reader.AtEnd();
    };
    EXPECT_TRUE(readAll(bytes));
    // The cuts fall inside each field and between them, and an empty record is among them.
    for (size_t cut = 0; cut < bytes.size(); ++cut) EXPECT_THROW(readAll(bytes.substr(0, cut)), BinaryError);
    // These four bytes encode a count of 268435455, but just four bytes follow. The count must be
    // refused before anything is sized by it.
    EXPECT_THROW(BinaryReader("\xff\xff\xff\x7f....").ReadCount(1), BinaryError);
}

}  // namespace
}  // namespace engine
