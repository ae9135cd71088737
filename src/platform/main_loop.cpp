#include "platform/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/runtime.h"
#include "engine/scene/application.h"
#include "platform/display.h"
#include "platform/event_pump.h"
#include "platform/vibrator.h"

namespace platform {
namespace {

using namespace engine;

/// Keeps frames to a rate, and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float NextFrame(int framesPerSecond) {
        if (framesPerSecond > 0) {
            // Counting from when the frame was due, not from when the sleep ended, keeps the rate exact.
            due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
            std::this_thread::sleep_until(due);
        }
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(began, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point began = Clock::now();
    Clock::time_point due = began;
};

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

void RunMainLoop(Runtime& runtime, Display& display) {
    EventPump events(display.Window());
    const Vibrator vibrator;
    Application::OnOpenLink().Subscribe(&events, [](const std::string& url) { OpenInBrowser(url); });

    FramePacer pacer;
    while (!Application::IsQuitting()) {
        const float seconds = pacer.NextFrame(Application::TargetFrameRate());
        events.Pump();
        runtime.Frame(seconds);
    }
}

}  // namespace platform
