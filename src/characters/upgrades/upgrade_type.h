#pragma once

#include "engine/content/enum_names.h"

namespace game {

/// The member names are part of preference keys and analytics events.
enum class UpgradeType { Speed = 0, Backpack = 1, MineExtraChance = 2, FactorySpeed = 3, FarmCapacity = 4 };
DESCRIBE_ENUM(UpgradeType, Speed, Backpack, MineExtraChance, FactorySpeed, FarmCapacity);

}  // namespace game
