/*
 * Builds the localized caption from the visual id of the player's current level, counted from 1:
 * an id of 2 gives 3.
 */
#include "interface/hud/level_caption.h"

#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "interface/sdk/orvane.h"

namespace game {

std::string CurrentLevelCaption() {
    const int number = Game::LevelsController().GetVisualLevelId(Game::PlayerData().CurrentLevelIndex()) + 1;
    return Orvane::getLocalizedString(GlobalConstants::Localize::LEVEL_WITH_CURRENT, number);
}

}  // namespace game
