#pragma once

// The engine's everyday names. Every header of the game starts with this one.

#include "engine/content/asset.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/lookup.h"
#include "engine/scene/template.h"

namespace game {

using namespace engine;

}  // namespace game
