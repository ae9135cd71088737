/*
 * Registers the drop settings and picks the money multiplier that fits the active biome.
 */
#include "world/drops/drop_item_config.h"

#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(DropItemConfig);

void ConvertInfo::Describe(Schema<ConvertInfo>& schema) {
    schema.Field("ThingConfig", &ConvertInfo::ThingConfig).Required();
    schema.Field("ToSoftCurrency", &ConvertInfo::ToSoftCurrency);
}

void DropItemConfig::Describe(Schema<DropItemConfig>& schema) {
    schema.Field("BiomSoftCurrencyMultiply", &DropItemConfig::BiomSoftCurrencyMultiply);
    schema.Field("ConvertInfos", &DropItemConfig::ConvertInfos);
}

int DropItemConfig::GetActiveBiomSoftCurrencyMultiply() const {
    // With an empty list, last would be -1, and std::clamp must not get an upper bound below the
    // lower one.
    if (BiomSoftCurrencyMultiply.empty()) return 1;
    const int last = static_cast<int>(BiomSoftCurrencyMultiply.size()) - 1;
    // With multipliers 1, 2 and 5, biome index 1 gives 2 and index 7 gives 5.
    return BiomSoftCurrencyMultiply[std::clamp(Game::LevelsController().GetActiveBiomIndex(), 0, last)];
}

}  // namespace game
