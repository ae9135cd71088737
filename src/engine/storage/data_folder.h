#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The folder that outlives a run. Files are named, never given by path, and their bytes are held in strings.
/// What cannot be written is logged once and kept in memory for the rest of the run, so the game always goes on.
namespace engine::DataFolder {

using WriteTime = std::filesystem::file_time_type;

struct FileInfo {
    size_t length = 0;
    WriteTime lastWrite;
};

/// Empty for a runtime that keeps its data in memory.
const std::filesystem::path& Path();
void SetPath(std::filesystem::path path);

/// None for a file that does not exist.
std::optional<FileInfo> Info(std::string_view name);
std::optional<std::string> Read(std::string_view name);

/// Replaces the file as a whole or not at all, and says whether it reached the disk.
/// Its write time is made later than `laterThan`, whatever the clock says.
bool Write(std::string_view name, std::string_view bytes, std::optional<WriteTime> laterThan = std::nullopt);
/// Says whether the bytes reached the disk; those that did not are dropped.
bool Append(std::string_view name, std::string_view bytes);
void Remove(std::string_view name);

/// Logs that the folder cannot be written, unless that has been said in this run.
void ReportUnwritable(std::string_view reason);

}  // namespace engine::DataFolder

namespace engine {

/// Any file's bytes; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace engine
