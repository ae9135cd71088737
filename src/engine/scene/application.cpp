/*
 * Keeps the program-wide flags in one `PerRuntime` object, so that each run starts from the
 * defaults. Changes of pause and focus are passed on to the components at once through the world.
 * Quitting and failure are only recorded here, for others to ask about.
 */
#include "engine/scene/application.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct ApplicationState {
    // Lifetimes rather than pointers, so that a holder can be gone while its entry remains. As a
    // set it counts a holder once, however often it pauses, and one `Resume` releases it.
    OrderedSet<Lifetime> pauseHolders;
    bool hasFocus = true;
    bool isQuitting = false;
    bool hasFailed = false;
    bool verticalSync = true;
    int targetFrameRate = 60;
    Event<const std::string&> onOpenLink;
};

ApplicationState& State() {
    return PerRuntime<ApplicationState>();
}

// The caller reads `IsPaused` before its change and passes it in, so that only a real switch is
// announced. If A and B both hold the pause, A's `Resume` calls no hook and B's calls
// `OnPause(false)`.
void AnnouncePause(bool wasPaused) {
    const bool paused = Application::IsPaused();
    if (paused != wasPaused) PerRuntime<World>().NotifyAll([paused](Component& each) { each.OnPause(paused); });
}

}  // namespace

void Application::Pause(const Trackable* holder) {
    const bool wasPaused = IsPaused();
    State().pauseHolders.insert(holder->Life());
    AnnouncePause(wasPaused);
}

void Application::Resume(const Trackable* holder) {
    const bool wasPaused = IsPaused();
    State().pauseHolders.erase(holder->Life());
    AnnouncePause(wasPaused);
}

bool Application::IsPaused() {
    // Skips holders that have been destroyed, which could otherwise keep the game paused for good.
    return std::ranges::any_of(State().pauseHolders, &Lifetime::IsAlive);
}

bool Application::HasFocus() {
    return State().hasFocus;
}

void Application::SetFocus(bool focused) {
    // Stores the new value either way, but a repeated one ends here without calling the hooks.
    if (std::exchange(State().hasFocus, focused) == focused) return;
    PerRuntime<World>().NotifyAll([focused](Component& each) { each.OnFocus(focused); });
}

void Application::Quit() {
    State().isQuitting = true;
}

void Application::QuitOnError() {
    State().hasFailed = true;
    Quit();
}

bool Application::IsQuitting() {
    return State().isQuitting;
}

bool Application::HasFailed() {
    return State().hasFailed;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

bool Application::VerticalSync() {
    return State().verticalSync;
}

void Application::SetVerticalSync(bool enabled) {
    State().verticalSync = enabled;
}

void Application::OpenLink(const std::string& url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    if (isWeb && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; })) return OnOpenLink().Invoke(url);
    Log::Error("Refused to open \"{}\": it is not an http or https link", url);
}

Event<const std::string&>& Application::OnOpenLink() {
    return State().onOpenLink;
}

}  // namespace engine
