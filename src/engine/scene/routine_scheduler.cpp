/*
 * Keeps started routines in a list and resumes those whose wait is over. `Start` runs a routine to
 * its first wait at once; after that `RunDue` and `RunEndOfFrame` walk the list, each with its own
 * test of what is due. An ended routine stays in the list until the walk is over.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// The frame keeps a raw pointer to this state, so the state must stay at one address.
RoutineState::RoutineState(Routine routine, std::string_view ownerName)
    : root(std::move(routine)), innermost(root.frame), ownerName(ownerName) {
    innermost.promise().state = this;
}

void RoutineState::Resume() {
    isExecuting = true;
    innermost.resume();
    isExecuting = false;
    // Errors of inner routines are rethrown outward, so those that nobody caught end up in the
    // root. This must come before `Stop`, which destroys the frame that holds the error.
    if (const std::exception_ptr error = root.frame.promise().error) {
        Guarded(fmt::format("a routine of {}", ownerName), [&] { std::rethrow_exception(error); });
    }
    if (hasEnded || root.frame.done()) Stop();
}

void RoutineState::Stop() {
    hasEnded = true;
    // A frame that is executing is destroyed when it next waits.
    if (!isExecuting && root.frame) std::exchange(root.frame, nullptr).destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::string_view ownerName, std::vector<RoutineHandle>& owned) {
    const auto state = std::make_shared<RoutineState>(std::move(routine), ownerName);
    routines.push_back(state);
    std::erase_if(owned, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // The handle is in `owned` before the first run, so the routine can already be stopped through
    // it.
    owned.emplace_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void RoutineScheduler::RunDue() {
    // Frame times are floats, so thirty frames of 1/60 s may fall a hair short of half a second.
    constexpr double kTolerance = 1e-5;
    const Clock& clock = PerRuntime<Clock>();
    Run([&](const RoutineState& routine) {
        const bool isLater = routine.waitFrame < clock.frame;
        switch (routine.waitKind) {
            case Wait::Kind::GameSeconds: return isLater && clock.game + kTolerance >= routine.wakeTime;
            case Wait::Kind::RealSeconds: return isLater && clock.real + kTolerance >= routine.wakeTime;
            case Wait::Kind::Routine: return !routine.awaited.IsRunning();
            case Wait::Kind::EndOfFrame: break;
        }
        return false;
    });
}

void RoutineScheduler::RunEndOfFrame() {
    Run([](const RoutineState& routine) { return routine.waitKind == Wait::Kind::EndOfFrame; });
}

template <class IsDue>
void RoutineScheduler::Run(IsDue isDue) {
    // Resuming may start routines and so move the list's storage: hence the index, and a count
    // that leaves newcomers for the next pass.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& routine = *routines[i];
        if (!routine.hasEnded && isDue(routine)) routine.Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->hasEnded; });
}

}  // namespace engine
