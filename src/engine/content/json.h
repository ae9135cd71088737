#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Broken content or a broken remote record. The text starts with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// `value` is the `Json::Id` of the value at fault: empty when the fault lies in no one value, as a syntax error.
    ContentError(std::string_view place, std::string complaint, std::string value);

    /// What is wrong, without the place.
    std::string_view Complaint() const { return complaint.empty() ? std::string_view(what()) : complaint; }
    /// The `Json::Id` of the value at fault, or empty.
    const std::string& Value() const { return value; }

private:
    std::string complaint;
    std::string value;
};

/// A JSON value that remembers where it was written. An object keeps its members in their written order.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, List, Object };
    struct Member;

    Json();
    explicit Json(Kind kind);
    explicit Json(bool value);
    explicit Json(int64_t value);
    explicit Json(int value) : Json(int64_t{value}) {}
    explicit Json(double value);
    explicit Json(std::string value);
    explicit Json(const char* value) : Json(std::string(value)) {}

    /// What becomes of a key that an object has twice.
    enum class Repeats { LastWins, Refused };

    /// Comments are allowed. `source` names the text in errors. Throws `ContentError`.
    static Json Parse(std::string_view text, std::string source, Repeats repeats = Repeats::LastWins);
    /// On one line.
    std::string Dump() const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsObject() const { return kind == Kind::Object; }

    // Each of these throws `ContentError` when the value is of another kind.
    bool Bool() const;
    double Number() const;
    /// Drops a fraction, and saturates.
    int64_t Integer() const;
    const std::string& Text() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    /// Throws `ContentError` when the member is missing.
    const Json& At(std::string_view key) const;

    /// Adds an item to a list, and returns it.
    Json& Append(Json item);
    /// Adds or replaces a member of an object, and returns it.
    Json& Set(std::string key, Json value);

    /// "file:line".
    std::string Place() const;
    /// Tells a parsed value and its copies from every other value, for as long as one of them lives.
    std::string Id() const;
    /// Throws a `ContentError` that names this value's place.
    [[noreturn]] void Fail(std::string_view message) const;
    /// The same, saying what was expected and what was found.
    [[noreturn]] void FailExpecting(std::string_view expected) const;

private:
    class Parser;

    Kind kind = Kind::Null;
    bool isInteger = false;
    int line = 0;
    int ordinal = 0;  ///< Among the values of its source.
    int64_t integer = 0;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
    std::shared_ptr<const std::string> source;
};

struct Json::Member {
    /// The key as a text that knows its place.
    Json Key() const;

    std::string key;
    Json value;
};

}  // namespace engine
