/*
 * Registers the touch catcher's type, which adds nothing to EventTrigger.
 */
#include "quests/world_map/camera/back_event_trigger.h"

namespace game {

REGISTER_TYPE(BackEventTrigger);

}  // namespace game
