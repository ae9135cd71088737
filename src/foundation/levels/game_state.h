/*
 * Names the stages that a level's controller steps through.
 */
#pragma once

#include "engine/content/enum_names.h"

namespace game {

enum class GameState { PrepareGame = 5, InGame = 10, Finished = 20 };
DESCRIBE_ENUM(GameState, PrepareGame, InGame, Finished);

}  // namespace game
