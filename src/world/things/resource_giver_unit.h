#pragma once

#include "foundation/prelude.h"

namespace game {

/// Marks a unit that delivers items: farms take from it instead of giving to it.
class ResourceGiverUnit : public Component {};

}  // namespace game
