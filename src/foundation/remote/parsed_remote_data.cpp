/*
 * Converts raw remote config values into typed ones and then tells listeners. OnOrvaneInitialized
 * replaces the stage data, the lock mode and the map record, and getters return defaults before
 * that.
 */
#include "foundation/remote/parsed_remote_data.h"

#include <charconv>

#include "foundation/utilities/action_extensions.h"
#include "interface/sdk/orvane.h"
#include "world/patterns/parsed_remote_pattern_stages_data.h"

namespace game {
namespace {

/// By a member's exact name or its number; anything else gives `ByChain`.
QuestsBuildingsLockMode ParseLockMode(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be digits with an optional minus: "1" is a number, while "1x" stops
    // early and is looked up as a name. Empty or overflowing text sets an error and goes the same
    // way.
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    return (isNumber ? EnumFromNumber<QuestsBuildingsLockMode>(number) : EnumFromName<QuestsBuildingsLockMode>(text))
        .value_or(QuestsBuildingsLockMode::ByChain);
}

}  // namespace

void MetaRemoteData::Describe(Schema<MetaRemoteData>& schema) {
    schema.Field("show_popup_edge", &MetaRemoteData::show_popup_edge);
    schema.Field("money_per_second", &MetaRemoteData::money_per_second);
    schema.Field("buildings_money_per_second", &MetaRemoteData::buildings_money_per_second);
    schema.Field("money_max_time", &MetaRemoteData::money_max_time);
    schema.Field("money_tik_seconds", &MetaRemoteData::money_tik_seconds);
}

ParsedRemoteData::ParsedRemoteData() : patternStagesData(std::make_unique<ParsedRemotePatternStagesData>()) {}

// Defined here because the unique_ptr needs the complete stage type to delete it, and the header
// only declares that type.
ParsedRemoteData::~ParsedRemoteData() = default;

void ParsedRemoteData::OnOrvaneInitialized() {
    const OrvaneGameConfig& config = Orvane::gameConfig();
    *patternStagesData = ParsedRemotePatternStagesData();
    questsBuildingsLockMode = ParseLockMode(config.questsBuildingsLockMode);
    ReadRemoteRecord(&OrvaneGameConfig::map_meta_data, metaRemoteData);
    // Set before the event, so that a listener asking IsParsed gets true.
    isParsed = true;
    ActionExtensions::SafeInvoke(OnParsed);
}

}  // namespace game
