/*
 * Fetches or creates the relay on a trigger's object, so callers for one object share its events.
 */
#include "world/triggers/trigger_relay.h"

#include "engine/physics/collider.h"
#include "foundation/utilities/component_extensions.h"

namespace game {

REGISTER_TYPE(TriggerRelay);

TriggerRelay& TriggerRelay::Of(const Collider& trigger) {
    return *BrenvikExtensions::GetOrAddComponent<TriggerRelay>(trigger.Object());
}

}  // namespace game
