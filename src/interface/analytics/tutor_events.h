/*
 * Holds the texts that identify tutorial steps. Each text is both the name sent to analytics and
 * part of the preference key that marks the step as sent, so an edit splits the statistics and
 * lets existing installations send the step again. The number is only a part of the text: nothing
 * enforces the order, and steps sharing a number remain separate.
 */
#pragma once

#include <string_view>

/// The steps of the tutorial funnel. Those that no code sends are named on scene objects.
namespace game::GlobalConstants::TutorEvents {

// Sent after a level load while the level index is 0, except for the map.
inline constexpr std::string_view T_010_LOADING_FINISHED = "010_loading_finished";
// Needs a clear stick deflection during play; a light touch is not enough.
inline constexpr std::string_view T_020_MOVEMENT_STARTED = "020_movement_started";
// Sent when the first "Block-Wood" item enters the backpack, not at the first blow of a tool.
inline constexpr std::string_view T_030_MINING_WOOD_STARTED = "030_mining_wood_started";
inline constexpr std::string_view T_040_ADS_INFO_WINDOW_SHOWN = "040_ads_info_window_shown";
inline constexpr std::string_view T_050_PLACE_WOOD_TO_BUILD_PLANKS_FACTORY = "050_place_wood_to_build_planks_factory";
inline constexpr std::string_view T_060_PLANKS_FACTORY_COMPLETED = "060_planks_factory_completed";
inline constexpr std::string_view T_070_PLACE_WOOD_TO_PLANKS_FACTORY = "070_place_wood_to_planks_factory";
inline constexpr std::string_view T_080_COLLECT_PROCESSED_WOOD = "080_collect_processed_wood";
// The spelling "concstuction" belongs to the sent name and the stored key, so it has to stay as it
// is.
inline constexpr std::string_view T_090_UNLOAD_PROCESSED_WOOD_TO_CONCSTUCTION =
    "090_unload_processed_wood_to_concstuction";
inline constexpr std::string_view T_100_PLACE_PROCESSED_WOOD_TO_BUILD_STAIRS_FACTORY =
    "100_place_processed_wood_to_build_stairs_factory";
inline constexpr std::string_view T_110_STAIR_FACTORY_COMPLETED = "110_stair_factory_completed";
inline constexpr std::string_view T_120_PLACE_PROCESSED_WOOD_TO_STAIRS_FACTORY =
    "120_place_processed_wood_to_stairs_factory";
inline constexpr std::string_view T_130_COLLECT_STAIRS = "130_collect_stairs";
inline constexpr std::string_view T_140_UNLOAD_STAIRS_TO_CONSTRUCTION = "140_unload_stairs_to_construction";
inline constexpr std::string_view T_150_PLACE_WOOD_TO_BUILD_WOOD_FARM = "150_place_wood_to_build_wood_farm";
inline constexpr std::string_view T_160_PLACE_PROCESSED_WOOD_TO_BUILD_WOOD_FARM =
    "160_place_processed_wood_to_build_wood_farm";
inline constexpr std::string_view T_170_PLACE_STAIRS_TO_BUILD_WOOD_FARM = "170_place_stairs_to_build_wood_farm";
inline constexpr std::string_view T_180_WOOD_FARM_COMPLETED = "180_wood_farm_completed";
inline constexpr std::string_view T_190_WOOD_FROM_FARM_COLLECTED = "190_wood_from_farm_collected";
inline constexpr std::string_view T_200_WOOL_COLLECTED = "200_wool_collected";
// Sent for a rewarded factory upgrade, of one factory or of several. It shares 210 with the
// resource exchange below but has its own key.
inline constexpr std::string_view T_210_STAIRS_FACTORY_UPGRADE = "210_stairs_factory_upgrade";
inline constexpr std::string_view T_220_ADS_RESOURCE_PACK_WAS_TAKEN = "220_ads_resource_pack_was_taken";
inline constexpr std::string_view T_210_EXCHANGE_RESOURCE = "210_exchange_resource";
// This step and the next two are matched to upgrade types in `kUpgradeSteps`.
inline constexpr std::string_view T_220_UPGRADE_PLAYER_LEVEL = "220_upgrade_player_level";
inline constexpr std::string_view T_230_UPGRADE_TOOL_LEVEL = "230_upgrade_tool_level";
inline constexpr std::string_view T_240_UPRGADE_BACKPACK_LEVEL = "240_uprgade_backpack_level";

}  // namespace game::GlobalConstants::TutorEvents
