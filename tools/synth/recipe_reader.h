#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "synth/line.h"
#include "synth/recipe.h"
#include "synth/score.h"

namespace synth {

/// Reads the notation that content/sounds/README.md describes. Instruments carry over from file to file.
class RecipeReader {
public:
    RecipeReader();

    /// Throws an error that names the file and the line.
    std::vector<Recipe> Read(const std::filesystem::path& path);

private:
    void ReadLine(Line line);
    void ReadInstrument(Line& line);
    void BeginRecipe(Line& line);
    void BeginEffect(Line& line);
    void BeginTune(Line& line);
    void ReadLayer(Line& line);
    void ReadPart(Line& line);
    void FinishRecipe();

    Instrument TakeInstrument(Line& line, size_t word) const;
    Track TakeTrack(Line& line, size_t word) const;

    std::map<std::string, Instrument> instruments;
    std::vector<Recipe> finished;
    std::optional<Recipe> recipe;
    std::optional<Score> score;  ///< While `recipe` is a tune.
    std::vector<float> variants;
};

}  // namespace synth
