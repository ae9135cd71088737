/*
 * Ties one routine on a host to each backpack inside a trigger area. Entering builds a routine
 * through the service and starts it; leaving stops it. The map of handles links both ends and
 * holds at most one routine per backpack.
 */
#include "world/things/carrier_routines.h"

#include "engine/physics/collider.h"
#include "world/things/back_pack_controller.h"
#include "world/triggers/trigger_relay.h"

namespace game {

void CarrierRoutines::Watch(Ref<Collider> area, Component& host, Service service) {
    if (!area) return;
    TriggerRelay& relay = TriggerRelay::Of(*area);
    relay.OnEnter.Subscribe(this, [this, host = Ref(host), service](TriggerRelay&, Collider& other) {
        if (const auto backPack = other.GetComponent<BackPackController>()) Start(*host, backPack, service(backPack));
    });
    relay.OnExit.Subscribe(this,
                           [this](TriggerRelay&, Collider& other) { Stop(other.GetComponent<BackPackController>()); });
}

void CarrierRoutines::Start(Component& host, Ref<BackPackController> backPack, Routine routine) {
    // Entering again replaces the old routine, so two never serve one backpack.
    Stop(backPack);
    const RoutineHandle handle = host.StartRoutine(std::move(routine));
    running[backPack] = handle;
}

bool CarrierRoutines::Stop(Ref<BackPackController> backPack) {
    running.ValueOr(backPack, {}).Stop();
    return running.erase(backPack);
}

std::vector<Ref<BackPackController>> CarrierRoutines::StopAll() {
    std::vector<Ref<BackPackController>> served;
    // The map is emptied before the first stop, so the loop runs over entries that later changes
    // to `running` cannot touch.
    for (auto& [backPack, routine] : std::exchange(running, {})) {
        routine.Stop();
        served.push_back(backPack);
    }
    return served;
}

}  // namespace game
