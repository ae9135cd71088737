/*
 * Reads JSON into a tree of values that know their source, line and ordinal. The parser's events
 * go through Json::Parser, whose Add places each value in the innermost open list or object. The
 * checked getters throw a ContentError that tells the place and quotes what was found. Source and
 * ordinal also make up the Id, by which other code recognises a value even in a copy.
 */
#include "engine/content/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Dump and other walks over the tree call themselves once per level, so this also bounds their
// depth.
constexpr size_t kDeepestNesting = 100;

/// Feeds the parser, and counts lines so that each value learns its own.
struct CountingCursor {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    struct Lines {
        int current = 1;
        int ofLastToken = 1;  ///< The parser reads one character past a number, which may be a line's end.
    };

    reference operator*() const { return *at; }
    CountingCursor& operator++() {
        // After "12" and a line's end, `current` is already 2 when the number is reported, but
        // `ofLastToken` is still 1, its true line.
        if (*at++ == '\n') {
            ++lines->current;
        } else {
            lines->ofLastToken = lines->current;
        }
        return *this;
    }
    bool operator==(const CountingCursor& other) const { return at == other.at; }

    const char* at;
    // Shared by pointer, since the library copies the cursor and the copies must count together.
    Lines* lines;
};

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 are replaced; by default the library would throw, even in the
    // midst of wording an error.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

/// Builds the tree from the parser's events; the names of its operations are the library's.
class Json::Parser {
public:
    Parser(std::string source, Repeats repeats)
        : source(std::make_shared<const std::string>(std::move(source))), repeats(repeats) {}

    Json Run(std::string_view text) {
        const CountingCursor begin{text.data(), &lines}, end{text.data() + text.size(), &lines};
        // The last two arguments refuse text after the value and allow comments. The result can be
        // ignored because parse_error throws.
        nlohmann::json::sax_parse(begin, end, this, nlohmann::json::input_format_t::json, true, true);
        return std::move(root);
    }

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(int64_t value) { return Add(Json(value)); }
    bool number_unsigned(uint64_t value) {
        // The library reports integers without a minus sign here. Those beyond int64_t are held at
        // its maximum: 18446744073709551615 becomes 9223372036854775807.
        return Add(Json(static_cast<int64_t>(std::min<uint64_t>(value, INT64_MAX))));
    }
    bool number_float(double value, const std::string&) { return Add(Json(value)); }
    bool string(std::string& value) { return Add(Json(std::move(value))); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    // A container is added empty and filled while it is open.
    bool start_object(size_t) { return Add(Json(Kind::Object)); }
    bool start_array(size_t) { return Add(Json(Kind::List)); }
    bool end_object() { return end_array(); }
    bool end_array() {
        open.pop_back();
        return true;
    }
    bool key(std::string& value) {
        // Checked before the value is read. Where repeats are allowed, Set lets the later value
        // replace the earlier.
        if (repeats == Repeats::Refused && open.back()->Find(value)) Fail(Quoted(value) + " is written twice");
        pendingKey = std::move(value);
        return true;
    }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view what = error.what();
        // Drops the library's own prefix with its position, as Fail puts the source and line in
        // front. A message without these words is kept whole.
        const size_t reason = what.find("syntax error");
        Fail(reason == std::string_view::npos ? what : what.substr(reason));
    }

private:
    [[noreturn]] void Fail(std::string_view message) const {
        throw ContentError(fmt::format("{}:{}", *source, lines.ofLastToken), std::string(message), {});
    }

    bool Add(Json value) {
        value.source = source;
        value.line = lines.ofLastToken;
        value.ordinal = valueCount++;
        // Set and Append may move the siblings of the new value, but these are closed by then. The
        // containers in `open` stay put, because a parent gains no member while a child of it is
        // open.
        Json& placed = open.empty()            ? root = std::move(value)
                       : open.back()->IsList() ? open.back()->Append(std::move(value))
                                               : open.back()->Set(std::move(pendingKey), std::move(value));
        if (placed.IsList() || placed.IsObject()) open.push_back(&placed);
        if (open.size() > kDeepestNesting) Fail("nested too deeply");
        return true;
    }

    std::shared_ptr<const std::string> source;
    Repeats repeats;
    CountingCursor::Lines lines;
    int valueCount = 0;
    Json root;
    std::vector<Json*> open;
    std::string pendingKey;
};

ContentError::ContentError(std::string_view place, std::string complaint, std::string value)
    : std::runtime_error(fmt::format("{}: {}", place, complaint)),
      complaint(std::move(complaint)),
      value(std::move(value)) {}

Json::Json() = default;
Json::Json(Kind kind) : kind(kind) {}
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
// Both forms are kept: a double cannot hold 9007199254740993 exactly, but `integer` does.
Json::Json(int64_t value) : kind(Kind::Number), isInteger(true), integer(value), number(static_cast<double>(value)) {}
// Infinity and NaN become 0, since JSON cannot write them.
Json::Json(double value) : kind(Kind::Number), number(std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}

Json Json::Parse(std::string_view text, std::string source, Repeats repeats) {
    return Parser(std::move(source), repeats).Run(text);
}

std::string Json::Dump() const {
    std::vector<std::string> parts;
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return integer ? "true" : "false";
        case Kind::Number: return isInteger ? fmt::to_string(integer) : fmt::to_string(number);
        case Kind::Text: return Quoted(text);
        case Kind::List:
            for (const Json& item : items) parts.push_back(item.Dump());
            return fmt::format("[{}]", fmt::join(parts, ","));
        case Kind::Object:
            for (const Member& member : members) parts.push_back(Quoted(member.key) + ":" + member.value.Dump());
            return fmt::format("{{{}}}", fmt::join(parts, ","));
    }
    return {};
}

bool Json::Bool() const {
    if (!IsBool()) FailExpecting("true or false");
    return integer != 0;
}

double Json::Number() const {
    if (!IsNumber()) FailExpecting("a number");
    return number;
}

int64_t Json::Integer() const {
    // Converting a double outside int64_t's range is undefined, so it is clamped just inside.
    // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    constexpr double kLimit = 9.2e18;
    return isInteger ? integer : static_cast<int64_t>(std::clamp(Number(), -kLimit, kLimit));
}

const std::string& Json::Text() const {
    if (!IsText()) FailExpecting("a text");
    return text;
}

const std::vector<Json>& Json::Items() const {
    if (!IsList()) FailExpecting("a list");
    return items;
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject()) FailExpecting("an object");
    return members;
}

const Json* Json::Find(std::string_view key) const {
    // A value that is no object has no members, so this gives null where Members() would throw.
    const auto member = std::ranges::find(members, key, &Member::key);
    return member == members.end() ? nullptr : &member->value;
}

const Json& Json::At(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) FailExpecting(fmt::format("an object with \"{}\"", key));
    return *value;
}

Json& Json::Append(Json item) {
    // The reference holds only until the next Append, which may move the items.
    return items.emplace_back(std::move(item));
}

Json& Json::Set(std::string key, Json value) {
    const auto member = std::ranges::find(members, key, &Member::key);
    // A replaced value keeps its member's position in the order.
    if (member != members.end()) return member->value = std::move(value);
    return members.emplace_back(std::move(key), std::move(value)).value;
}

Json Json::Member::Key() const {
    Json json(key);
    json.source = value.source;
    // A member has no line of its own, so its name is placed at the line of its value.
    json.line = value.line;
    return json;
}

std::string Json::Place() const {
    return source ? fmt::format("{}:{}", *source, line) : "(made by the program)";
}

std::string Json::Id() const {
    // Each parse makes its own source string, so its address tells documents apart even under
    // equal names. Copies share it and keep the Id. Values made by the program go by their text,
    // so equal ones have equal Ids.
    return source ? fmt::format("{}#{}", fmt::ptr(source.get()), ordinal) : Dump();
}

void Json::Fail(std::string_view message) const {
    if (!source) throw ContentError(std::string(message));
    throw ContentError(Place(), std::string(message), Id());
}

void Json::FailExpecting(std::string_view expected) const {
    constexpr size_t kLongestQuote = 60;
    std::string found = Dump();
    // The limit counts bytes of the dumped text, quotation marks included.
    if (found.size() > kLongestQuote) found = found.substr(0, kLongestQuote) + "...";
    Fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace engine
