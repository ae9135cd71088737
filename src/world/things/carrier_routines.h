#pragma once

#include <functional>

#include "foundation/prelude.h"

namespace game {

class BackPackController;

/// Runs one routine for each backpack that stands in an area, for as long as it stays there.
class CarrierRoutines : public Trackable {
public:
    /// Makes the routine for a backpack that has entered.
    using Service = std::function<Routine(Ref<BackPackController>)>;

    /// The routines run on `host`. Nothing happens without an area.
    void Watch(Ref<Collider> area, Component& host, Service service);

    /// Stops the routine that served the backpack so far, and starts this one.
    void Start(Component& host, Ref<BackPackController> backPack, Routine routine);
    /// Whether there was one.
    bool Stop(Ref<BackPackController> backPack);
    /// Stops every routine, and gives the backpacks that they served.
    std::vector<Ref<BackPackController>> StopAll();

private:
    OrderedMap<Ref<BackPackController>, RoutineHandle> running;
};

}  // namespace game
