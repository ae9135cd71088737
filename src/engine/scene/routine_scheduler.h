#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// A started routine, with the routines that it has called and waits in.
struct RoutineState {
    RoutineState(Routine routine, std::string_view ownerName);

    void Resume();
    void Stop();

    Routine root;
    Routine::Frame innermost;
    std::string_view ownerName;
    Wait::Kind waitKind = Wait::Kind::GameSeconds;
    double wakeTime = 0;
    int64_t waitFrame = 0;
    RoutineHandle awaited;
    bool isExecuting = false;
    bool hasEnded = false;
};

/// Owns the started routines, and resumes those that are due in the order in which they started.
class RoutineScheduler {
public:
    /// Adds the routine's handle to `owned`, then runs it up to its first wait.
    RoutineHandle Start(Routine routine, std::string_view ownerName, std::vector<RoutineHandle>& owned);

    void RunDue();
    void RunEndOfFrame();

private:
    template <class IsDue>
    void Run(IsDue isDue);

    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace engine
