/*
 * Turns the command line into options, starts the engine with them and runs the platform's main
 * loop. An exception from parsing or from the run becomes one line on stderr and a failure status,
 * while an error that stops the game inside the loop is read from the application after the loop
 * returns.
 */
#include <fmt/format.h>

#include "app/program/options.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/date_time.h"
#include "engine/runtime.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "platform/audio/mixer_device.h"
#include "platform/display.h"
#include "platform/main_loop.h"

namespace {

/// The program's exit status: a failure when the game stopped on an error, which its log tells.
int Play(const app::Options& options) {
    // Declared before the display and so destroyed after it, since locals go in reverse order.
    engine::Runtime runtime(
        {.contentFolders = {options.contentFolder}, .dataFolder = options.dataFolder, .seed = options.seed});
    engine::WallClock::FollowSystemClock();
    platform::Display display(options.window);
    engine::AudioMixer::Instance().SetDevice(platform::OpenAudioDevice());

    app::Boot(options.boot);
    if (options.benchmark) {
        runtime.Frame(0);
        app::SkipBootScene();
        engine::Scenes::Load("Benchmark");
    } else {
        app::Launch();
    }
    platform::RunMainLoop(runtime, display);
    return engine::Application::HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::optional<app::Options> options = app::ParseOptions(argc, argv);
        // An empty result is a request already answered, so the program succeeds without building
        // a runtime.
        return options ? Play(*options) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "stackstead: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
