#pragma once

#include <string>

namespace game {

/// "Level 3", for the level at the player's index.
std::string CurrentLevelCaption();

}  // namespace game
