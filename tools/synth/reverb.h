#pragma once

#include "synth/recipe.h"

namespace synth {

/// Lengthens a channel by a tail and adds `share` of a small hall. Each channel index hears a different hall.
void AddReverb(Samples& samples, float share, size_t channel);

}  // namespace synth
