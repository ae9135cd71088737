#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Gives an enum's members their names in content and in texts. Write it after the enum, in its namespace:
///
///     enum class GameState { PrepareGame = 5, InGame = 10 };
///     DESCRIBE_ENUM(GameState, PrepareGame, InGame);
#define DESCRIBE_ENUM(Type, ...)                                                   \
    [[maybe_unused]] inline const ::engine::EnumTable<Type>& EnumTableOf(Type) {   \
        using enum Type;                                                           \
        static const ::engine::EnumTable<Type> table(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                              \
    }                                                                              \
    static_assert(true)

namespace engine {

std::vector<std::string_view> SplitNames(std::string_view commaSeparated);

template <class E>
struct EnumTable {
    EnumTable(std::string_view list, std::initializer_list<E> values)
        : list(list), names(SplitNames(list)), values(values) {}

    std::string_view list;
    std::vector<std::string_view> names;
    std::vector<E> values;
};

template <class E>
concept DescribedEnum = requires(E value) {
    EnumTableOf(value);
};

/// In order of declaration.
template <DescribedEnum E>
std::span<const E> EnumValues() {
    return EnumTableOf(E()).values;
}

/// Empty for a number that names no member.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    const EnumTable<E>& table = EnumTableOf(value);
    for (size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) return table.names[i];
    }
    return {};
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (E value : EnumValues<E>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

template <DescribedEnum E>
std::optional<E> EnumFromNumber(int64_t number) {
    for (E value : EnumValues<E>()) {
        if (static_cast<int64_t>(value) == number) return value;
    }
    return std::nullopt;
}

}  // namespace engine
