/*
 * Keeps named files in one folder, with a map in memory for those that `Write` could not get to
 * the disk. `Info` and `Read` ask the map first, so an entry there hides a file of the same name.
 * `Write` goes through a temporary file and a rename, while `Append` adds to the file directly.
 * The state belongs to the runtime, and `SetPath` starts it afresh.
 */
#include "engine/storage/data_folder.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/system.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct MemoryFile {
    std::string bytes;
    DataFolder::WriteTime lastWrite;
};

struct DataFolderState {
    fs::path path;
    std::map<std::string, MemoryFile, std::less<>> unwritten;  ///< Newer than their namesakes on the disk.
    bool hasReported = false;
};

DataFolderState& State() {
    return PerRuntime<DataFolderState>();
}

const MemoryFile* FindUnwritten(std::string_view name) {
    const auto file = State().unwritten.find(name);
    // The pointer holds only until the entry is erased or `SetPath` replaces the state.
    return file == State().unwritten.end() ? nullptr : &file->second;
}

/// Empty when there is no folder.
fs::path PathOf(std::string_view name) {
    // Only the last part of a name counts: "a/b.dat" is b.dat in the folder.
    return State().path.empty() ? fs::path() : State().path / fs::path(name).filename();
}

bool WriteBytes(const fs::path& path, std::string_view bytes, std::ios::openmode mode) {
    std::ofstream file(path, std::ios::binary | mode);
    file.write(bytes.data(), std::ssize(bytes));
    // Buffered bytes may fail only when they are flushed, so the file is closed before the check.
    // A failed opening shows up there too.
    file.close();
    if (!file) DataFolder::ReportUnwritable(fmt::format("{}: {}", path.filename().string(), std::strerror(errno)));
    return !file.fail();
}

bool Replace(const fs::path& path, std::string_view bytes, DataFolder::WriteTime time) {
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error;
    if (WriteBytes(temporary, bytes, std::ios::trunc)) {
        // The time is set before the rename, so the file does not first appear under its own name
        // with another time.
        fs::last_write_time(temporary, time, error);
        fs::rename(temporary, path, error);
        if (!error) return true;
        DataFolder::ReportUnwritable(fmt::format("{}: {}", path.filename().string(), error.message()));
    }
    fs::remove(temporary, error);
    return false;
}

}  // namespace

const fs::path& DataFolder::Path() {
    return State().path;
}

void DataFolder::SetPath(fs::path path) {
    // Drops the files held in memory, and lets an unwritable folder be reported again.
    State() = {std::move(path)};
    std::error_code error;
    if (!Path().empty()) fs::create_directories(Path(), error);
    if (error) ReportUnwritable(error.message());
}

std::optional<DataFolder::FileInfo> DataFolder::Info(std::string_view name) {
    if (const MemoryFile* file = FindUnwritten(name)) return FileInfo{file->bytes.size(), file->lastWrite};
    std::error_code error;
    const size_t length = fs::file_size(PathOf(name), error);
    // Without a folder the path is empty, which also ends here.
    if (error) return std::nullopt;
    return FileInfo{length, fs::last_write_time(PathOf(name), error)};
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    const MemoryFile* file = FindUnwritten(name);
    return file ? file->bytes : ReadFile(PathOf(name));
}

bool DataFolder::Write(std::string_view name, std::string_view bytes, std::optional<WriteTime> laterThan) {
    // The coarsest file systems keep times to two seconds.
    constexpr auto kDistinctlyLater = std::chrono::seconds(2);
    WriteTime time = WriteTime::clock::now();
    // If `laterThan` is at 100 s and the clock says 101 s, the file gets 102 s.
    if (laterThan && time < *laterThan + kDistinctlyLater) time = *laterThan + kDistinctlyLater;

    const bool isOnDisk = !Path().empty() && Replace(PathOf(name), bytes, time);
    // The old entry goes either way: after a success it would hide the new file, and after a
    // failure `emplace` would leave it unchanged.
    State().unwritten.erase(std::string(name));
    if (!isOnDisk) State().unwritten.emplace(name, MemoryFile{std::string(bytes), time});
    return isOnDisk;
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) {
    return !Path().empty() && WriteBytes(PathOf(name), bytes, std::ios::app);
}

void DataFolder::Remove(std::string_view name) {
    // Both copies must go, or the one on the disk would show again once the one in memory is gone.
    State().unwritten.erase(std::string(name));
    std::error_code ignored;
    fs::remove(PathOf(name), ignored);
}

void DataFolder::ReportUnwritable(std::string_view reason) {
    if (std::exchange(State().hasReported, true)) return;
    Log::Error("The data folder {} cannot be written ({}); progress is kept in memory only", Path().string(), reason);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // Some platforms let a directory be opened as a stream.
    if (!file || fs::is_directory(path, error)) return std::nullopt;
    // What has no size, such as a pipe, follows through the stream.
    const uintmax_t size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    file.read(bytes.data(), std::ssize(bytes));
    // Cuts the string to what was really read, in case the file has shrunk since its size was
    // taken.
    bytes.resize(file.gcount());
    // Adds what lies beyond the measured size. The iterator reads the stream's buffer directly, so
    // flags set by a short read do not stop it.
    return bytes.append(std::istreambuf_iterator<char>(file), {});
}

}  // namespace engine
