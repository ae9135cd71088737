/*
 * Drives the local services in the input phase, and only after Start.
 */
#include "services/local/local_sdk.h"

#include "engine/core/time.h"
#include "services/local/sheet.h"

namespace services {

using namespace engine;

void LocalSdk::Start(std::string_view /*applicationKey*/) {
    startedAt = Time::RealNow();
}

void LocalSdk::Step(FramePhase phase) {
    if (phase != FramePhase::Input || !startedAt) return;
    if (Time::RealNow() >= *startedAt + conditions.startSeconds) isInitialized = true;
    // Real time, because the game is paused behind a sheet.
    if (const Ref<Sheet> sheet = Sheet::Current()) sheet->Advance(Time::RealDelta());
    store.Step();
    ads.Step();
}

}  // namespace services
