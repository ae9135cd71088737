/*
 * Registers the level asset and binds its authored fields, of which only the scene name is
 * required, since a level cannot be loaded without it.
 */
#include "foundation/levels/level_info.h"

#include "world/patterns/things_pattern_config.h"

namespace game {

REGISTER_TYPE(LevelInfo);

void LevelInfo::Describe(Schema<LevelInfo>& schema) {
    schema.Field("SceneName", &LevelInfo::SceneName).Required();
    schema.Field("GameType", &LevelInfo::GameType);
    schema.Field("CompletionReward", &LevelInfo::CompletionReward);
    schema.Field("QuestsSummaryReward", &LevelInfo::QuestsSummaryReward);
    schema.Field("mainPattern", &LevelInfo::mainPattern);
}

}  // namespace game
