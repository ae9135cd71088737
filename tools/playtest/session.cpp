/*
 * Runs the game frame by frame, with optional pictures, and gathers what a test wants to know
 * about it. The constructor boots the game, sets the level and launches it, and after that Frame
 * drives everything. Log lines come back from the runtime through a callback and feed the error
 * counters. The state hash lets two runs be compared at the same frame.
 */
#include "playtest/session.h"

#include "engine/content/asset_store.h"
#include "engine/core/screen.h"
#include "foundation/game.h"
#include "foundation/player/player_data.h"
#include "foundation/player/player_money_controller.h"

namespace playtest {
namespace {

using namespace game;

/// FNV-1a.
class Hasher {
public:
    // Hashes the bytes as they lie in memory, so a value must hold its state in itself and not
    // behind a pointer. The product wraps at 64 bits.
    template <class T>
    void Add(const T& value) {
        for (const std::byte byte : std::as_bytes(std::span(&value, 1))) hash = (hash ^ uint8_t(byte)) * 0x100000001b3;
    }
    // Parents go before their children, and the order of siblings changes the result.
    void AddTree(const SceneObject& object) {
        Add(object.IsActiveSelf());
        Add(object.LocalPosition());
        Add(object.LocalRotation());
        Add(object.LocalScale());
        for (const SceneObject* child : object.Children()) AddTree(*child);
    }

    uint64_t hash = 0xcbf29ce484222325;
};

}  // namespace

// The callback keeps this session's address, and lines may arrive while the runtime is being
// built. The counters are therefore declared before the runtime, which makes them ready by then.
Session::Session(const app::Options& options, std::optional<int> firstIndex, const std::filesystem::path& shotsFolder)
    : runtime({{options.contentFolder}, options.dataFolder, options.seed, std::bind_front(&Session::OnLogLine, this)}) {
    if (!shotsFolder.empty()) photographer.emplace(shotsFolder, options.window);
    Screen::SetSize({options.window.width, options.window.height});
    app::Boot(options.boot);
    // Has to come after Boot and before Launch, so that the game starts with this level.
    if (firstIndex) Game::PlayerData().SetCurrentLevelIndex(*firstIndex);
    app::Launch();
}

void Session::Frame(float realSeconds) {
    runtime.Frame(realSeconds);
    if (photographer) photographer->Watch();
}

void Session::FinishShots(float frameSeconds) {
    // Real seconds: a race's finish panel opens some two seconds into the ceremony, after its level has been counted.
    constexpr float kAfterTheEnd = 3;
    const float deadline = Time::RealNow() + kAfterTheEnd;
    while (photographer && Time::RealNow() < deadline) Frame(frameSeconds);
    // Takes a panel that opened too late to come due within the loop. Without a photographer no
    // frame is run and this does nothing.
    ShootDuePanel();
}

Json Session::TakeReadFiles() {
    const std::vector<std::string>& files = PerRuntime<AssetStore>().ReadFiles();
    Json list(Json::Kind::List);
    // The index lives on between calls and relies on a list that only grows: after 5 files and
    // then 7, the second call returns the last two.
    for (; takenReads < files.size(); ++takenReads) list.Append(Json(files[takenReads]));
    return list;
}

uint64_t Session::StateHash() {
    Hasher hasher;
    // The frame number is part of the hash, so equal states at different frames give different
    // results.
    hasher.Add(Time::Frame());
    hasher.Add(Game::PlayerMoneyController().MoneyCount());
    hasher.Add(Random());
    for (const Ref<SceneObject>& root : RootObjects()) hasher.AddTree(*root);
    return hasher.hash;
}

void Session::OnLogLine(LogLevel level, std::string_view line) {
    constexpr int kMostErrorsShown = 50;
    if (level == LogLevel::Error) {
        ++errors;
        exceptions += line.find("Exception") != std::string_view::npos;
    }
    // The limit applies to the errors since the last TakeErrors, which sets the count back to 0.
    // The 50th error is shown and the 51st is not, and warnings fall silent with it.
    if (level != LogLevel::Info && errors <= kMostErrorsShown) Log::WriteToConsole(level, line);
}

}  // namespace playtest
