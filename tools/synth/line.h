#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace synth {

std::vector<std::string> Split(const std::string& text, char separator);

/// Throws unless the whole text is a number.
float ParseNumber(const std::string& text);

/// One line of a recipe: plain words and `key=value` options. A `//` starts a comment.
class Line {
public:
    explicit Line(const std::string& text);

    const std::vector<std::string>& Words() const { return words; }

    /// Removes an option and gives its value.
    std::optional<std::string> Take(const std::string& key);

    /// Removes an option into `value`, which stays as it is when the line has no such option.
    void Take(const std::string& key, float& value);
    /// The same for seconds and other amounts that cannot be negative: throws for a value below 0.
    void TakeAmount(const std::string& key, float& value);
    void Take(const std::string& key, std::vector<float>& values);

    /// Throws when an option is left that nobody took.
    void ExpectAllTaken() const;

private:
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

}  // namespace synth
