/*
 * Gives code one spelling for each text key that it looks up, as compile-time constants whose text
 * equals their name. The views point at string literals, which live as long as the program, so
 * they can be kept and passed around freely. A key is just a string to the compiler: changing its
 * text here still builds, but asks the lookup for another entry.
 */
#pragma once

#include <string_view>

/// The text keys that code names. A key with "CURRENT" in it takes a value.
namespace game::GlobalConstants::Localize {

inline constexpr std::string_view AD_IN_CURRENT = "AD_IN_CURRENT";
// The odd spelling is part of the key's text, so it can change only together with the localization
// entry.
inline constexpr std::string_view AVAILEABLE_ON_CURRENT = "AVAILEABLE_ON_CURRENT";
inline constexpr std::string_view BACKPACK_SIZE = "BACKPACK_SIZE";
inline constexpr std::string_view BRING_ON_MAIN_CURRENT = "BRING_ON_MAIN_CURRENT";
inline constexpr std::string_view BUILD = "BUILD";
inline constexpr std::string_view CHARACTER_SPEED = "CHARACTER_SPEED";
inline constexpr std::string_view COLLECT = "COLLECT";
inline constexpr std::string_view CURRENT_SLOTS = "CURRENT_SLOTS";
inline constexpr std::string_view DAY = "DAY";
inline constexpr std::string_view EXTRA_RATE_CURRENT = "EXTRA_RATE_CURRENT";
inline constexpr std::string_view FACTORY_SPEED = "FACTORY_SPEED";
inline constexpr std::string_view HOUR = "HOUR";
inline constexpr std::string_view LEVEL_WITH_CURRENT = "LEVEL_WITH_CURRENT";
inline constexpr std::string_view LOADING = "LOADING";
inline constexpr std::string_view LVL_CURRENT = "LVL_CURRENT";
inline constexpr std::string_view MAX_LEVEL_REACHED = "MAX_LEVEL_REACHED";
inline constexpr std::string_view MEGA_E_SPEED = "MEGA_E_SPEED";
// A separate key from MINUTE, as SEC is from SECOND; they are different strings, so one can't
// stand in for the other.
inline constexpr std::string_view MIN = "MIN";
inline constexpr std::string_view MINING_RATE = "MINING_RATE";
inline constexpr std::string_view MINUTE = "MINUTE";
inline constexpr std::string_view SEC = "SEC";
inline constexpr std::string_view SECOND = "SECOND";
inline constexpr std::string_view SELL_ANY = "SELL_ANY";
inline constexpr std::string_view SHOW_ME_HOW = "SHOW_ME_HOW";
inline constexpr std::string_view SLOTS_WITH_CURRENT = "SLOTS_WITH_CURRENT";
inline constexpr std::string_view SPEED_WITH_CURRENT = "SPEED_WITH_CURRENT";
inline constexpr std::string_view STORAGE_CAPACITY = "STORAGE_CAPACITY";
inline constexpr std::string_view UPGRADE = "UPGRADE";
inline constexpr std::string_view UPGRADE_PANEL = "UPGRADE_PANEL";
inline constexpr std::string_view UPGRADE_SLOTS = "UPGRADE_SLOTS";
inline constexpr std::string_view X2_E_FARMERS = "X2_E_FARMERS";
inline constexpr std::string_view X2_E_SIZE = "X2_E_SIZE";
inline constexpr std::string_view X_RES_DROP = "X_RES_DROP";

}  // namespace game::GlobalConstants::Localize
