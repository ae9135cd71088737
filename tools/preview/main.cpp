// Draws a scene, or a contact sheet of templates and models, into a PNG file, without a window.

#include <CLI/CLI.hpp>

#include "app/boot/boot.h"
#include "engine/content/asset.h"
#include "engine/content/content_folders.h"
#include "engine/render/quality_level.h"
#include "engine/render/render_system.h"
#include "engine/runtime.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "platform/display.h"
#include "preview/studio.h"

namespace preview {
namespace {

using namespace engine;

// What the command line asks for. An empty list or optional means that the option was not given,
// which lets later steps choose a default to suit the subject.
struct Options {
    std::string scene;
    std::vector<std::string> templates;
    std::vector<std::string> models;
    std::string output = "preview.png";
    std::vector<std::filesystem::path> contentFolders;
    std::vector<int> size;
    std::vector<float> from;
    std::vector<float> at;
    std::optional<float> yaw;
    std::optional<float> pitch;
    Shot shot;
    // The last quality level, unless another is asked for.
    int quality = kQualityLevels.size() - 1;
    bool withGame = false;
};

// The parser keeps references to these fields and fills them while it parses, so the options must
// outlive the parsing.
void Declare(CLI::App& app, Options& options) {
    CLI::Option_group& subject = *app.add_option_group("Subject");
    subject.add_option("--scene", options.scene, "A scene");
    subject.add_option("--template", options.templates, "Templates, or folders of them");
    subject.add_option("--model", options.models, "Models, or folders of them");
    // At least one kind of subject and at most two, so templates and models can share a sheet.
    subject.require_option(1, 2);
    app.add_option("-o,--output", options.output, "The picture to write")->capture_default_str();
    // The delimiter splits 540x960 into two numbers, and the range is checked for each of them.
    app.add_option("--size", options.size, "WIDTHxHEIGHT of a picture")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(16, 4096));
    app.add_option("--from", options.from, "X,Y,Z of the camera")->delimiter(',')->expected(3);
    app.add_option("--at", options.at, "X,Y,Z that the camera looks at")->delimiter(',')->expected(3);
    app.add_option("--yaw", options.yaw, "Degrees: 0 looks toward +z, 180 looks a character in the face");
    app.add_option("--pitch", options.pitch, "Degrees that the camera looks down");
    app.add_option("--fov", options.shot.fieldOfView, "Vertical field of view")->capture_default_str();
    app.add_option("--seconds", options.shot.seconds, "How long to run before the picture");
    app.add_option("--quality", options.quality, "The renderer's quality level")->capture_default_str();
    app.add_option("--content", options.contentFolders, "A content folder to search before the shipped one");
    app.add_flag("--game", options.withGame, "Start the game's services first, on a fresh profile");
}

Shot ShotOf(const Options& options) {
    // Lists that are not empty hold exactly three numbers here, because the parser has checked
    // that.
    Shot shot = options.shot;
    if (!options.from.empty()) shot.from = Vec3(options.from[0], options.from[1], options.from[2]);
    if (!options.at.empty()) shot.at = Vec3(options.at[0], options.at[1], options.at[2]);
    // Objects are seen from a slight side angle and scenes straight on from higher up. A given
    // angle of 0 is kept, since only a missing one is replaced. Both angles matter only while the
    // camera's position is left out.
    shot.yaw = options.yaw.value_or(options.scene.empty() ? -25 : 0);
    shot.pitch = options.pitch.value_or(options.scene.empty() ? 28 : 52);
    return shot;
}

/// The names with each folder among them replaced by all that it holds.
std::vector<std::string> Expand(const std::string& root, const std::vector<std::string>& names) {
    // Gives at least one path for each name, so a request with names does not end up with an empty
    // sheet.
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        const std::vector<std::string> files = Assets::ListFiles(root + "/" + name);
        // A name under which no files are listed is taken for a single item and passed on as it
        // is.
        if (files.empty()) paths.push_back(name);
        // Turns a file such as templates/cars/red.json into cars/red, the form in which a single
        // item is named. The root is removed by comparing text, without a look at the disk.
        for (const std::filesystem::path file : files)
            paths.push_back(file.lexically_relative(root).replace_extension());
    }
    return paths;
}

/// Lays the pictures out in reading order, and prints their names the same way.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, const std::vector<std::string>& names) {
    const int count = static_cast<int>(pictures.size());
    // The sheet is as near to a square as whole rows allow: 5 pictures give 3 columns and (5 + 2)
    // / 3 = 2 rows.
    const int columns = CeilToInt(std::sqrt(count));
    const int rows = (count + columns - 1) / columns;
    // Needs at least one picture. The first one sets the size of the cells, so the others must be
    // equally large.
    const Bitmap& first = pictures.front();
    Bitmap sheet(columns * first.width, rows * first.height, Color32::From(kWhite));
    for (int i = 0; i < count; ++i) {
        // Heights count from the bottom, so the first row gets the largest offset. With 3 columns
        // and 2 rows, picture 0 lands one picture height up and picture 3 at the bottom left.
        sheet.Paste(pictures[i], i % columns * first.width, (rows - 1 - i / columns) * first.height);
        // The line breaks where the row does, and after the last picture.
        fmt::print("{}{}", names[i], (i + 1) % columns == 0 || i + 1 == count ? "\n" : "  ");
    }
    return sheet;
}

/// Boots the game, with the player on the first level that is played in the scene.
void StartServices(Studio& studio, std::string_view scene) {
    constexpr int kLevelsSearched = 100;
    app::Boot();
    // Zero seconds still run one frame, which the boot gets before its scene is skipped.
    studio.Run(0);
    app::SkipBootScene();
    game::LevelsController& levels = game::Game::LevelsController();
    // The first match wins. If none of these levels is played in the scene, the player's level
    // stays as it was.
    for (int index = 0; index < kLevelsSearched; ++index) {
        if (levels.GetLevelInfo(index)->SceneName != scene) continue;
        // The stored index and the controller's current level are set together, so that they
        // agree.
        game::Game::PlayerData().SetCurrentLevelIndex(index);
        return levels.SetCurrent(levels.GetLevelInfo(index));
    }
}

void Run(Options options) {
    // Goes to the end of the list, so the folders from the command line are searched first.
    options.contentFolders.push_back(ShippedContentFolder());
    Runtime runtime({.contentFolders = options.contentFolders});
    // The runtime has to exist by now, because listing the files of a folder needs its content
    // folders.
    std::vector<std::string> names = Expand("templates", options.templates);
    // Marks where the templates end and the models begin in the joined list, which the loop below
    // uses to choose how to take each picture.
    const size_t templateCount = names.size();
    std::ranges::copy(Expand("models", options.models), std::back_inserter(names));
    if (options.size.empty()) {
        // A scene gets an upright picture, and items get squares that shrink as the sheet fills.
        // Five items at 280 make a sheet of 840 by 560, and four at 640 one of 1280 by 1280.
        options.size = names.empty() ? std::vector{540, 960} : std::vector(2, names.size() > 4 ? 280 : 640);
    }

    platform::Display display({.width = options.size[0], .height = options.size[1], .offscreen = true});
    Studio studio(runtime, display, ShotOf(options));
    if (options.withGame) StartServices(studio, options.scene);
    // Follows the start of the game's services, so this level holds even if they set one of their
    // own.
    Rendering().SetQualityLevel(options.quality);

    if (!options.scene.empty()) {
        studio.ShootScene(options.scene).SavePng(options.output);
        return fmt::print("{} draw calls\n", display.DrawCalls());
    }
    std::vector<Bitmap> pictures;
    for (size_t i = 0; i < names.size(); ++i) {
        pictures.push_back(i < templateCount ? studio.ShootTemplate(names[i]) : studio.ShootModel(names[i]));
    }
    ContactSheet(pictures, names).SavePng(options.output);
}

}  // namespace
}  // namespace preview

int main(int argc, char** argv) {
    CLI::App app("Draws a scene, templates or models into a PNG file.");
    preview::Options options;
    preview::Declare(app, options);
    // Returns from main by itself after a parsing error or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        preview::Run(std::move(options));
    } catch (const std::exception& error) {
        // Failures such as a scene that does not load end here, with the message apart from the
        // normal output and an exit code of 1. Without one, main ends with 0.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
