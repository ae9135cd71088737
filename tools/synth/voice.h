#pragma once

#include "synth/recipe.h"

namespace synth {

/// One note with its release, scaled to a peak of 1.
Samples RenderNote(const Instrument& instrument, float frequency, float length, unsigned seed);

}  // namespace synth
