/*
 * Turns haptic events into device vibration, one at a time: an accepted event takes the lock, and
 * a routine on the helper waits out its delay and plays it.
 */
#include "foundation/haptics/smart_vibro_controller.h"

#include "engine/input/haptics.h"
#include "foundation/game.h"
#include "foundation/player/player_data.h"

namespace game {
namespace {

Routine Vibrate(const VibrationEventConfig* config) {
    if (config->vibroDelay > 0) co_await RealSeconds(config->vibroDelay);
    Haptics::Stop();
    Haptics::PlayConstant(config->force, config->frequency, config->time);
}

}  // namespace

SmartVibroController::SmartVibroController() {
    SceneObject& object = SceneObject::Create("[VibroBehaviour]");
    object.KeepAcrossScenes();
    helper = object.AddComponent<SmartVibroHelper>();
}

void SmartVibroController::Play(const VibrationEventConfig* config) {
    if (!config || !Game::PlayerData().GameSettings().IsVibroEnabled()) return;
    // An event of 0.5 s with a 0.2 s delay, accepted at 10 s, holds off equal and lower priorities
    // until 10.7 s.
    if (lastPriority >= config->priority && lockTime > Time::RealNow()) return;
    lastPriority = config->priority;
    lockTime = Time::RealNow() + std::max(config->vibroDelay, 0.0f) + config->time;
    // Otherwise an earlier event still in its delay would later cut this one off.
    helper->StopAllRoutines();
    helper->StartRoutine(Vibrate(config));
}

}  // namespace game
