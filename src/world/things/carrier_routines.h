#pragma once

#include "foundation/prelude.h"

namespace game {

class BackPackController;

/// The routines that serve the backpacks standing in one area, one for each.
class CarrierRoutines {
public:
    /// Stops the routine that served the backpack so far, and starts this one on `host`.
    void Start(Component& host, Ref<BackPackController> backPack, Routine routine) {
        Stop(backPack);
        const RoutineHandle handle = host.StartRoutine(std::move(routine));
        running[backPack] = handle;
    }

    /// Whether there was one.
    bool Stop(Ref<BackPackController> backPack) {
        running.ValueOr(backPack, {}).Stop();
        return running.erase(backPack);
    }

private:
    OrderedMap<Ref<BackPackController>, RoutineHandle> running;
};

}  // namespace game
