/*
 * Decides once, at the start, whether the sign over a biome stays. It goes if the level after the
 * current one lies in this biome or a later one; otherwise it gets the number of the biome's first
 * level.
 */
#include "quests/world_map/biom_open_controller.h"

#include "engine/ui/world_label.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "interface/sdk/orvane.h"

namespace game {

REGISTER_TYPE(BiomOpenController);

void BiomOpenController::Describe(Schema<BiomOpenController>& schema) {
    schema.Field("biomIndex", &BiomOpenController::biomIndex);
    schema.Field("textMesh", &BiomOpenController::textMesh).Required();
}

void BiomOpenController::OnStart() {
    const LevelsController& levels = Game::LevelsController();
    const int nextLevel = TruncateToInt(Game::PlayerData().CurrentLevelIndex() + 1.0);
    if (levels.GetActiveBiomIndex(nextLevel) >= biomIndex) return Object().SetActive(false);
    // Indices count from 0 and the label from 1: a biome that starts at index 5 shows 6.
    const int firstLevel = levels.GetBiomStartLevelIndex(biomIndex) + 1;
    textMesh->SetText(Orvane::getLocalizedString(GlobalConstants::Localize::LEVEL_WITH_CURRENT, firstLevel));
}

}  // namespace game
