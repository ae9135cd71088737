#pragma once

#include "engine/content/enum_names.h"

namespace game {

/// The numbers are stored in the preferences.
enum class AspectType {
    EnchantedTools = 0,
    Backpack = 1,
    RidingAnimal = 2,
    SeveralFarmers = 3,
    UpgradeSeveralFactories = 4
};
DESCRIBE_ENUM(AspectType, EnchantedTools, Backpack, RidingAnimal, SeveralFarmers, UpgradeSeveralFactories);

}  // namespace game
