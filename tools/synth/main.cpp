// The build step that turns the recipes in content/sounds into clips.

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "synth/mixdown.h"
#include "synth/recipe_reader.h"
#include "synth/wave_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kInstrumentsFile = "instruments.sound";

// One reader serves all the files, so the instruments file goes first and stays out of the list.
// Sorting matters because directory iteration has no fixed order and a file can use instruments
// that an earlier one defined.
std::vector<synth::Recipe> ReadRecipes(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".sound" && path.filename() != kInstrumentsFile) files.push_back(path);
    }
    std::ranges::sort(files);

    synth::RecipeReader reader;
    std::vector<synth::Recipe> recipes = reader.Read(folder / kInstrumentsFile);
    for (const fs::path& file : files) std::ranges::move(reader.Read(file), std::back_inserter(recipes));
    return recipes;
}

void WriteClips(const std::vector<synth::Recipe>& recipes, const fs::path& folder) {
    for (const synth::Recipe& recipe : recipes) {
        // A name can hold folders: `ui/click` becomes ui/click.wav below the clip folder, so the
        // parent has to exist before the file is opened.
        const fs::path path = folder / (recipe.name + ".wav");
        fs::create_directories(path.parent_path());
        synth::WriteWaveFile(path, synth::MixDown(recipe));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth RECIPE_FOLDER CLIP_FOLDER\n";
        return 2;
    }
    try {
        // Reading finishes before the first clip is written, so a mistake in a recipe leaves the
        // clip folder untouched.
        WriteClips(ReadRecipes(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
