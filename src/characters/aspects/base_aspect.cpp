/*
 * Copies a configuration's timing into an aspect.
 */
#include "characters/aspects/base_aspect.h"

namespace game {

void BaseAspect::Refresh(const AspectConfig& config) {
    maxDuration = currentDuration = config.Duration();
    isInfinite = config.IsInfinite();
}

// Runs after construction, so the virtual Refresh reaches the derived class. A mismatch leaves the
// duration at 0.
void BaseAspect::Initialize(const AspectConfig& config) {
    if (AspectType() == config.AspectType()) return Refresh(config);
    Log::Error("Wrong aspect config! My type is {}, config type = {}", EnumName(AspectType()),
               EnumName(config.AspectType()));
}

}  // namespace game
