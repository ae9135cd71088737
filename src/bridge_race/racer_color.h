#pragma once

#include "world/things/back_pack_controller.h"

namespace game {

/// The kind of item that a racer collects; null for a backpack that takes anything.
inline const ThingConfig* RacerColor(const BackPackController& backPack) {
    return backPack.EstimatedThings().empty() ? nullptr : backPack.EstimatedThings().front();
}

}  // namespace game
