#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content_sweep {

/// One way of breaking a content file.
enum class Mutation { CutShort, Removed, NumbersZero, NumbersNegative };

inline constexpr Mutation kMutations[] = {Mutation::CutShort, Mutation::Removed, Mutation::NumbersZero,
                                          Mutation::NumbersNegative};
inline constexpr std::string_view kNegativeNumber = "-99999";

std::string_view MutationName(Mutation mutation);
std::optional<Mutation> MutationNamed(std::string_view name);

/// The text with every number replaced. In JSON, numbers within strings and comments stay; in other text, numbers
/// that are part of a name or a colour do.
std::string ReplaceNumbers(std::string_view text, bool isJson, std::string_view replacement);
/// How many numbers `ReplaceNumbers` would replace.
int CountNumbers(std::string_view text, bool isJson);

/// Breaks the file in place. Says whether that changed anything: a file without numbers keeps them as they are.
bool Apply(Mutation mutation, const std::filesystem::path& file);

/// Copies the content folder.
void CopyContent(const std::filesystem::path& from, const std::filesystem::path& to);

/// Whether a line of the game's output names the file, by its path or by the name that content gives it: the path
/// without its extension, and without the first folder.
bool NamesFile(std::string_view line, std::string_view relativePath);

}  // namespace content_sweep
