#pragma once

#include "app/options/game_options.h"
#include "engine/runtime.h"
#include "playtest/photographer.h"

namespace playtest {

/// The real game without a window, and a count of what goes wrong in it.
class Session {
public:
    /// Starts the game at that level index, or at the stored one. An empty `shotsFolder` means no drawing at all.
    Session(const app::Options& options, std::optional<int> firstIndex, const std::filesystem::path& shotsFolder);
    virtual ~Session() = default;

    virtual void Frame(float realSeconds);
    /// Plays on, untouched, for a moment, and takes any panel that is still due: the last finish panel opens as its
    /// level ends, or in a race a little later.
    void FinishShots(float frameSeconds);
    /// Pictures a panel that has opened and is about to be answered.
    void ShootDuePanel() {
        if (photographer) photographer->ShootDuePanel();
    }

    /// The number of error-log lines since the last call.
    int TakeErrors() {
        takenErrors += errors;
        return std::exchange(errors, 0);
    }
    /// The number of all error-log lines.
    int LoggedErrors() const { return takenErrors + errors; }
    /// The content files first read since the last call, as a list of paths.
    engine::Json TakeReadFiles();
    /// The number of exceptions that the engine has caught.
    int Exceptions() const { return exceptions; }
    /// Of every object's place and state, and of the player's progress.
    static uint64_t StateHash();

private:
    void OnLogLine(engine::LogLevel level, std::string_view line);

    int errors = 0;
    int takenErrors = 0;
    int exceptions = 0;
    size_t takenReads = 0;
    engine::Runtime runtime;
    std::optional<Photographer> photographer;
};

}  // namespace playtest
