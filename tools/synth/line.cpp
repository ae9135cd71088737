/*
 * Breaks a line of text into plain words and key=value options, and reads numbers out of them
 * strictly. Taking an option removes it, so whatever remains once the caller has taken those it
 * knows must be a mistake. The check for leftovers therefore has to come last.
 */
#include "synth/line.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace synth {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Empty pieces are dropped, so "1,,2" gives two.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

float ParseNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so "3x", an empty text, a leading space or a plus sign all
    // throw.
    if (result.ec != std::errc() || result.ptr != end) throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

Line::Line(const std::string& text) {
    // Cuts off a trailing comment. Without one, the search result is the largest size and the
    // whole text stays.
    std::istringstream stream(text.substr(0, text.find("//")));
    for (std::string word; stream >> word;) {
        if (const size_t sign = word.find('='); sign != std::string::npos) {
            // Splits at the first equals sign, so a=b=c gives the value b=c. When a key is
            // repeated, the last one wins.
            options[word.substr(0, sign)] = word.substr(sign + 1);
        } else {
            words.push_back(word);
        }
    }
}

std::optional<std::string> Line::Take(const std::string& key) {
    auto option = options.extract(key);
    if (!option) return std::nullopt;
    return option.mapped();
}

void Line::Take(const std::string& key, float& value) {
    // A missing option leaves the value as it was, so callers put their default there beforehand.
    if (const auto text = Take(key)) value = ParseNumber(*text);
}

void Line::TakeAmount(const std::string& key, float& value) {
    Take(key, value);
    // Checks the value even if the option is missing, so a default must not be negative either.
    if (value < 0) throw std::runtime_error("'" + key + "' cannot be negative");
}

void Line::Take(const std::string& key, std::vector<float>& values) {
    const auto text = Take(key);
    if (!text) return;
    // A given list replaces the default and does not add to it. An option with nothing after the
    // equals sign empties it.
    values.clear();
    for (const std::string& piece : Split(*text, ',')) values.push_back(ParseNumber(piece));
}

void Line::ExpectAllTaken() const {
    if (!options.empty()) throw std::runtime_error("unknown option '" + options.begin()->first + "'");
}

}  // namespace synth
