/*
 * Registers the bot's brain as a type and binds its two tunable numbers to the names that content
 * uses.
 */
#include "bridge_race/bots/bridge_bot_ai_config.h"

namespace game {

REGISTER_TYPE(BridgeBotAIConfig);

void BridgeBotAIConfig::Describe(Schema<BridgeBotAIConfig>& schema) {
    schema.Field("ThingsCountToBridge", &BridgeBotAIConfig::ThingsCountToBridge);
    schema.Field("ChanceToSmartPick", &BridgeBotAIConfig::ChanceToSmartPick);
}

}  // namespace game
