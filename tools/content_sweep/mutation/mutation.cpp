/*
 * Turns a sound content file into a broken one, in place, and tells whether a line of output
 * blames that file. `Apply` reads the whole file, picks JSON or plain-text rules by its extension,
 * and writes back half of it or a version with its numbers swapped. Counting and replacing share
 * one scanner, `ForEachNumber`, so they agree on what a number is. `CopyContent` has to come
 * first, since `Apply` keeps no backup.
 */
#include "content_sweep/mutation/mutation.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace content_sweep {
namespace {

namespace fs = std::filesystem;

// The cast matters: `isdigit` is undefined for negative values, which bytes beyond ASCII have
// where `char` is signed.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

/// The length of the number that starts there, or 0.
size_t NumberLength(std::string_view text, size_t at) {
    size_t end = at;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    const size_t digits = end;
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && IsDigit(text[end])) ++end;
    }
    // No digit on either side of the point means no number: "-", "." and "-." give 0, while "5."
    // and ".5" give 2.
    if (end == digits || (end == digits + 1 && text[digits] == '.')) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        // An exponent counts only if a digit follows: "1e-3" has length 4, but "2em" has length 1
        // and keeps its "em".
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            end = exponent;
            while (end < text.size() && IsDigit(text[end])) ++end;
        }
    }
    return end - at;
}

/// Calls `onNumber(start, length)` for each number, in order.
template <class OnNumber>
void ForEachNumber(std::string_view text, bool isJson, OnNumber onNumber) {
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (isJson && c == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
            ++at;
        } else if (isJson && text.substr(at, 2) == "//") {
            // Without a further line break `find` gives `npos`, which ends the scan.
            at = text.find('\n', at);
        } else if (isJson && text.substr(at, 2) == "/*") {
            at = text.find("*/", at);
            if (at != std::string_view::npos) at += 2;
        } else if (!isJson && (c == '#' || IsNameChar(c)) && !IsDigit(c) &&
                   !(c == '.' && at + 1 < text.size() && IsDigit(text[at + 1]))) {
            // A name or a colour, such as "Mine1" or "#26304f", keeps its digits; a lone letter before a number is a
            // command of a drawing path.
            const bool isCommand = std::isalpha(static_cast<unsigned char>(c)) &&
                                   (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) &&
                                   (at + 1 < text.size() && !std::isalpha(static_cast<unsigned char>(text[at + 1])));
            // In "M10" the M is stepped over alone and 10 is then seen as a number; "Mine1" is
            // skipped whole.
            ++at;
            if (!isCommand) {
                while (at < text.size() &&
                       (IsNameChar(text[at]) || (c == '#' && std::isxdigit(static_cast<unsigned char>(text[at])))))
                    ++at;
            }
        } else if (const size_t length = (c == '-' || c == '.' || IsDigit(c)) ? NumberLength(text, at) : 0) {
            onNumber(at, length);
            at += length;
        } else {
            ++at;
        }
        if (at == std::string_view::npos) break;
    }
}

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteAll(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

std::string_view MutationName(Mutation mutation) {
    switch (mutation) {
        case Mutation::CutShort: return "cut";
        case Mutation::Removed: return "removed";
        case Mutation::NumbersZero: return "zero";
        case Mutation::NumbersNegative: return "negative";
    }
    return "?";
}

// Searches by `MutationName`, so the names are spelled in one place; an unknown name gives
// `nullopt`.
std::optional<Mutation> MutationNamed(std::string_view name) {
    for (const Mutation mutation : kMutations) {
        if (MutationName(mutation) == name) return mutation;
    }
    return std::nullopt;
}

std::string ReplaceNumbers(std::string_view text, bool isJson, std::string_view replacement) {
    std::string result;
    size_t copied = 0;
    ForEachNumber(text, isJson, [&](size_t start, size_t length) {
        // `copied` is the end of the last number. With "0" as the replacement, "[1, 25]" is built
        // from "[", "0", ", " and "0", and the closing bracket follows after the scan.
        result.append(text.substr(copied, start - copied)).append(replacement);
        copied = start + length;
    });
    return result.append(text.substr(copied));
}

int CountNumbers(std::string_view text, bool isJson) {
    int count = 0;
    ForEachNumber(text, isJson, [&](size_t, size_t) { ++count; });
    return count;
}

bool Apply(Mutation mutation, const fs::path& file) {
    if (mutation == Mutation::Removed) return fs::remove(file);
    const std::string text = ReadAll(file);
    const bool isJson = file.extension() == ".json";
    switch (mutation) {
        // Cuts by bytes: of 7, the first 3 stay.
        case Mutation::CutShort: WriteAll(file, std::string_view(text).substr(0, text.size() / 2)); return true;
        case Mutation::NumbersZero:
        case Mutation::NumbersNegative:
            // Leaves the file unwritten, and the false lets the sweep skip the run.
            if (CountNumbers(text, isJson) == 0) return false;
            WriteAll(file, ReplaceNumbers(text, isJson, mutation == Mutation::NumbersZero ? "0" : kNegativeNumber));
            return true;
        case Mutation::Removed: break;
    }
    return false;
}

void CopyContent(const fs::path& from, const fs::path& to) {
    // A folder left by an earlier sweep would mix old files in, and `copy` fails on files that
    // exist.
    fs::remove_all(to);
    fs::create_directories(to.parent_path());
    fs::copy(from, to, fs::copy_options::recursive);
}

bool NamesFile(std::string_view line, std::string_view relativePath) {
    if (line.find(relativePath) != std::string_view::npos) return true;
    // For "Levels/Mine.json" the steps below also accept "Levels/Mine" and then "Mine", each as a
    // plain substring of the line.
    std::string stem(relativePath.substr(0, relativePath.rfind('.')));
    if (line.find(stem) != std::string_view::npos) return true;
    const size_t slash = stem.find('/');
    return slash != std::string::npos && line.find(std::string_view(stem).substr(slash + 1)) != std::string_view::npos;
}

}  // namespace content_sweep
