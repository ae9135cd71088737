#pragma once

#include "synth/recipe.h"

namespace synth {

/// The channels of a finished clip, at the recipe's loudness or as near as its peaks allow.
std::vector<Samples> MixDown(const Recipe& recipe);

}  // namespace synth
