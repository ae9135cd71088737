#pragma once

#include "playtest/hands.h"

namespace playtest {

/// Answers whatever lies over the game as a player who neither pays nor watches ads by choice, and says whether
/// anything did.
bool AnswerPrompts(Hands& hands);

}  // namespace playtest
