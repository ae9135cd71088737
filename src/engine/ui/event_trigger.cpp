#include "engine/ui/event_trigger.h"

namespace engine {

REGISTER_TYPE(EventTrigger);

}  // namespace engine
