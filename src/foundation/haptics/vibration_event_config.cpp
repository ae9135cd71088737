/*
 * Binds the authored fields of a vibration and sends its playback through the shared controller,
 * which decides whether it runs.
 */
#include "foundation/haptics/vibration_event_config.h"

#include "foundation/game.h"
#include "foundation/haptics/smart_vibro_controller.h"

namespace game {

REGISTER_TYPE(VibrationEventConfig);

void VibrationEventConfig::Describe(Schema<VibrationEventConfig>& schema) {
    schema.Field("Force", &VibrationEventConfig::force);
    schema.Field("Frequency", &VibrationEventConfig::frequency);
    schema.Field("Time", &VibrationEventConfig::time);
    schema.Field("Priority", &VibrationEventConfig::priority);
    schema.Field("VibroDelay", &VibrationEventConfig::vibroDelay);
}

void VibrationEventConfig::Play() const {
    // Passes the asset itself, whose values are read again once the delay is over.
    Game::SmartVibroController().Play(this);
}

}  // namespace game
