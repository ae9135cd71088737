#pragma once

#include <filesystem>

#include "synth/recipe.h"

namespace synth {

/// Writes channels of equal length as a 16-bit WAV file.
void WriteWaveFile(const std::filesystem::path& path, const std::vector<Samples>& channels);

}  // namespace synth
