#pragma once

#include "playtest/session.h"

namespace playtest {

/// Sends random touches, drags, pinches, pauses, resizes and long frames until that much game time has passed.
void RunMonkey(Session& session, float gameSeconds, float frameSeconds, uint64_t seed);

}  // namespace playtest
