/*
 * Reads the remote coefficients into `data` and, for one site configuration, turns the item names
 * listed there into item configurations. Until the record is read, the switch in `data` is off and
 * `GetPatterns` returns nothing. The lookup goes by the configuration's asset name.
 */
#include "world/patterns/increased_patterns_controller.h"

#include "foundation/game.h"
#include "foundation/game_config.h"
#include "interface/sdk/orvane.h"
#include "world/patterns/things_pattern_config.h"
#include "world/things/thing_config.h"

namespace game {

void IncreasedCoefficient::Describe(Schema<IncreasedCoefficient>& schema) {
    schema.Field("ThingConfigName", &IncreasedCoefficient::ThingConfigName);
    schema.Field("PatternCoefficient", &IncreasedCoefficient::PatternCoefficient);
}

void IncreasedPatternInfo::Describe(Schema<IncreasedPatternInfo>& schema) {
    schema.Field("PatternName", &IncreasedPatternInfo::PatternName);
    schema.Field("Coefficients", &IncreasedPatternInfo::Coefficients);
}

void IncreasedPatternsRemoteData::Describe(Schema<IncreasedPatternsRemoteData>& schema) {
    schema.Field("UseIncreasedPattern", &IncreasedPatternsRemoteData::UseIncreasedPattern);
    schema.Field("IncreasedInfo", &IncreasedPatternsRemoteData::IncreasedInfo);
}

void IncreasedPatternsController::OnOrvaneInitialized() {
    ReadRemoteRecord(&OrvaneGameConfig::increasedData, data);
}

std::vector<IncreasedPatternThings> IncreasedPatternsController::GetPatterns(const ThingsPatternConfig& config) const {
    const auto info = std::ranges::find(data.IncreasedInfo, config.Name(), &IncreasedPatternInfo::PatternName);
    // `info` may be the end iterator, so it is not dereferenced before this check.
    if (!UseIncreasedData() || info == data.IncreasedInfo.end()) return {};

    std::vector<IncreasedPatternThings> patterns;
    for (const auto& [name, coefficient] : info->Coefficients) {
        const ThingConfig* thing = Game::GameConfig().ThingsOptions->FindByName(name);
        // `ThingsPattern` divides by the coefficient, so zero, negative and non-finite values are
        // dropped, as are unknown names. The other entries of the pattern still count.
        if (thing && coefficient > 0 && std::isfinite(coefficient)) patterns.push_back({thing, coefficient});
    }
    return patterns;
}

}  // namespace game
