/*
 * Builds a destination from an object and the landscape zone around it.
 */
#include "quests/quest_records.h"

#include "world/landscape/landscape_zone.h"

namespace game {

CollectResourceQuestResult CollectResourceQuestResult::At(SceneObject& object) {
    return {object, LandscapeZoneOf(object)};
}

}  // namespace game
