/*
 * Declares the command line options that the game's programs share and turns their text into
 * `Options`. Size, seed and remote keys go through readers of their own, which throw an error
 * naming the option; the others are stored directly. An option that is not given leaves its field
 * as it was.
 */
#include "app/options/game_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>

#include "engine/storage/data_folder.h"

namespace app {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, platform::WindowOptions& window) {
    std::istringstream stream(text);
    char separator = 0;
    // Reaching the end of the text rules out leftovers: "540x960" passes, "540x960px" does not.
    const bool isWellFormed = stream >> window.width >> separator >> window.height && separator == 'x' && stream.eof();
    const auto [shorter, longer] = std::minmax(window.width, window.height);
    // Checking the shorter side against the minimum and the longer against the maximum covers
    // both, whichever way the window is turned. Both limits are allowed.
    if (!isWellFormed || shorter < kSmallestSide || longer > kLargestSide) {
        throw std::runtime_error(fmt::format("--size: expected WIDTHxHEIGHT, each from {} to {}, but got \"{}\"",
                                             kSmallestSide, kLargestSide, text));
    }
}

/// Digits only: no sign, no spaces, nothing past the largest seed.
uint64_t ReadSeed(const std::string& text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // `from_chars` stops at the first character that is no digit, so "12a" parses as 12 and only
    // the end position gives it away. A number too large comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("--seed: expected a whole number from 0 to {}, but got \"{}\"",
                                             std::numeric_limits<uint64_t>::max(), text));
    }
    return seed;
}

engine::Json ReadRemoteConfig(const std::string& path) {
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) throw std::runtime_error("--remote-config: cannot read " + path);
    engine::Json keys = engine::Json::Parse(*text, path);
    // A valid document of another kind, such as a list, is refused here, before the game starts.
    if (!keys.IsObject()) keys.FailExpecting("an object of remote keys");
    return keys;
}

}  // namespace

void AddGameOptions(CLI::App& cli, Options& options) {
    cli.add_option("--data-dir", options.dataFolder, "Where progress is saved")->option_text("DIR");
    // The callbacks hold `options` by reference and run during parsing, so it must outlive the
    // parse.
    cli.add_option_function<std::string>(
           "--remote-config", [&](const std::string& path) { options.boot.remoteConfig = ReadRemoteConfig(path); },
           "Use these remote keys in place of the shipped ones")
        ->option_text("FILE");
    cli.add_option("--content", options.contentFolder, "Use this content folder")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& size) { ReadSize(size, options.window); },
           "The window's size (default: 540x960)")
        ->option_text("WxH");
    cli.add_option_function<std::string>(
           "--seed", [&](const std::string& seed) { options.seed = ReadSeed(seed); }, "Seed the random numbers")
        ->option_text("N");
}

}  // namespace app
