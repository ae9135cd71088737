/*
 * Starts the whole game on a temporary data folder and loads scenes into it for the benchmarks.
 * The folder is declared before the runtime, so it exists first and is removed only after the
 * runtime is gone.
 */
#include "bench/session.h"

#include <unistd.h>

#include "app/boot/boot.h"
#include "engine/content/content_folders.h"
#include "engine/scene/scenes.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"

namespace bench {

using namespace game;

namespace {

void LogProblems(LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) Log::WriteToConsole(level, line);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` writes the folder's real name over the X's, so it needs a string of its own to
    // change.
    std::string name = std::filesystem::temp_directory_path() / "stackstead-bench-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Session::Session()
    : runtime({.contentFolders = {STACKSTEAD_BENCH_CONTENT_DIR, ShippedContentFolder()},
               .dataFolder = data.path,
               .seed = 1,
               .log = LogProblems}) {
    app::Boot();
    // The SDK takes one frame to become ready, and `SkipBootScene` needs it.
    Step();
    app::SkipBootScene();
}

void Session::LoadScene(const std::string& name) {
    const auto load = Scenes::Load(name);
    Step();
    if (!load->isDone || load->hasFailed) throw std::runtime_error(fmt::format("the scene {} does not load", name));
}

void Session::LoadLevel(int index) {
    LevelsController& levels = Game::LevelsController();
    Game::PlayerData().SetCurrentLevelIndex(index);
    levels.SetCurrent(levels.GetLevelInfo(index));
    LoadScene(levels.Current()->SceneName);
}

}  // namespace bench
