#pragma once

#include "engine/ui/event_trigger.h"
#include "foundation/prelude.h"

namespace game {

/// Lies behind the world map's interface, and catches the touches that no button takes.
class BackEventTrigger : public EventTrigger {};

}  // namespace game
