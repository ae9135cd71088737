/*
 * Reads the remote record for the quest arrow and answers, by level name and quest index, whether
 * the arrow may be shown.
 */
#include "quests/guidance/destination_arrow_remote_data_controller.h"

#include "foundation/game.h"
#include "foundation/levels/level_info.h"
#include "foundation/levels/levels_controller.h"
#include "interface/sdk/orvane.h"

namespace game {

void DestinationArrowQuestsInfo::Describe(Schema<DestinationArrowQuestsInfo>& schema) {
    schema.Field("levelName", &DestinationArrowQuestsInfo::levelName);
    schema.Field("toQuest", &DestinationArrowQuestsInfo::toQuest);
}

void DestinationArrowRemoteData::Describe(Schema<DestinationArrowRemoteData>& schema) {
    schema.Field("arrowType", &DestinationArrowRemoteData::arrowType);
    schema.Field("questsInfo", &DestinationArrowRemoteData::questsInfo);
}

void DestinationArrowRemoteDataController::OnOrvaneInitialized() {
    ReadRemoteRecord(&OrvaneGameConfig::arrowData, data);
}

bool DestinationArrowRemoteDataController::AbleShowArrow(int activeQuestIndex) const {
    const LevelInfo* level = Game::LevelsController().Current();
    if (!level) return false;
    // Level names are matched exactly, and the first of several entries for one level wins.
    const auto entry = std::ranges::find(data.questsInfo, level->Name(), &DestinationArrowQuestsInfo::levelName);
    // The limit is inclusive: with a toQuest of 3, index 3 still has the arrow and index 4 does
    // not. A level that is not listed has none.
    return entry != data.questsInfo.end() && entry->toQuest >= activeQuestIndex;
}

}  // namespace game
