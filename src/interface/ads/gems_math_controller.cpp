/*
 * Chooses between the remote rewards of a level and its authored ones. OnOrvaneInitialized fills
 * the record; before that both switches are off, so the authored numbers hold. Finish and quest
 * rewards have separate switches.
 */
#include "interface/ads/gems_math_controller.h"

#include "foundation/levels/level_info.h"
#include "interface/sdk/orvane.h"

namespace game {

void LevelMathRemoteData::Describe(Schema<LevelMathRemoteData>& schema) {
    schema.Field("name", &LevelMathRemoteData::name);
    schema.Field("completionReward", &LevelMathRemoteData::completionReward).AtLeast(0);
    schema.Field("questsReward", &LevelMathRemoteData::questsReward).AtLeast(0);
}

void GemsMathRemoteData::Describe(Schema<GemsMathRemoteData>& schema) {
    schema.Field("useMathOnFinish", &GemsMathRemoteData::useMathOnFinish);
    schema.Field("useMathOnQuests", &GemsMathRemoteData::useMathOnQuests);
    schema.Field("levels", &GemsMathRemoteData::levels);
}

void GemsMathController::OnOrvaneInitialized() {
    ReadRemoteRecord(&OrvaneGameConfig::gemsData, data);
}

int GemsMathController::GetLevelReward(const LevelInfo& level) const {
    // A null entry means that the switch is off or the level is not listed. A listed reward of 0
    // is returned as 0, not replaced by the authored one.
    const LevelMathRemoteData* entry = data.useMathOnFinish ? Find(level) : nullptr;
    return entry ? entry->completionReward : level.CompletionReward;
}

int GemsMathController::GetQuestsTotalReward(const LevelInfo& level) const {
    const LevelMathRemoteData* entry = data.useMathOnQuests ? Find(level) : nullptr;
    return entry ? entry->questsReward : level.QuestsSummaryReward;
}

const LevelMathRemoteData* GemsMathController::Find(const LevelInfo& level) const {
    // With duplicate names the first wins. The returned pointer aims into data.levels, so do not
    // keep it past a change of the record.
    const auto found = std::ranges::find(data.levels, level.Name(), &LevelMathRemoteData::name);
    return found == data.levels.end() ? nullptr : &*found;
}

}  // namespace game
