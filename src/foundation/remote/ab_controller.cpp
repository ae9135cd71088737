/*
 * Holds the remotely configured A/B record and answers lookups in it. ABController fills the
 * record once Orvane is initialized; until then RemoteData gives the defaults from the header,
 * with both lists empty. The lookups scan those lists in order, so the first matching entry wins.
 */
#include "foundation/remote/ab_controller.h"

#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "interface/sdk/orvane.h"

namespace game {

void TriggersOffsetInfo::Describe(Schema<TriggersOffsetInfo>& schema) {
    schema.Field("TriggerName", &TriggersOffsetInfo::TriggerName);
    schema.Field("CenterX", &TriggersOffsetInfo::CenterX);
    schema.Field("CenterZ", &TriggersOffsetInfo::CenterZ);
    schema.Field("SizeX", &TriggersOffsetInfo::SizeX);
    schema.Field("SizeZ", &TriggersOffsetInfo::SizeZ);
}

void ResourceGeneratorInfo::Describe(Schema<ResourceGeneratorInfo>& schema) {
    schema.Field("levels", &ResourceGeneratorInfo::levels);
    schema.Field("count", &ResourceGeneratorInfo::count);
}

void ABRemoteData::Describe(Schema<ABRemoteData>& schema) {
    schema.Field("hideUpgrader", &ABRemoteData::hideUpgrader);
    schema.Field("backPackPickRadius", &ABRemoteData::backPackPickRadius);
    schema.Field("pigPickRadius", &ABRemoteData::pigPickRadius);
    schema.Field("enchantedToolsPickRadius", &ABRemoteData::enchantedToolsPickRadius);
    schema.Field("useStepsFX", &ABRemoteData::useStepsFX);
    schema.Field("useGrass", &ABRemoteData::useGrass);
    schema.Field("useLeaves", &ABRemoteData::useLeaves);
    schema.Field("punchFactory", &ABRemoteData::punchFactory);
    schema.Field("useMisclicks", &ABRemoteData::useMisclicks);
    schema.Field("triggersInfos", &ABRemoteData::triggersInfos);
    schema.Field("generatorsData", &ABRemoteData::generatorsData);
}

// The pointer leads into triggersInfos itself, so it must not be kept across a change of that
// list.
const TriggersOffsetInfo* ABRemoteData::GetTriggerInfo(std::string_view name) const {
    const auto found = std::ranges::find(triggersInfos, name, &TriggersOffsetInfo::TriggerName);
    return found == triggersInfos.end() ? nullptr : &*found;
}

// With entries for levels 1, 2 at count 50 and levels 2, 3 at count 80, level 2 costs 50, level 3
// costs 80 and level 4 gives -1.
int ABRemoteData::GetGeneratorsCost() const {
    const int level = Game::LevelsController().GetVisualLevelId(Game::PlayerData().CurrentLevelIndex());
    for (const ResourceGeneratorInfo& info : generatorsData) {
        if (std::ranges::find(info.levels, level) != info.levels.end()) return info.count;
    }
    // A value apart from 0, so that a configured count of 0 can still be told from no entry.
    return -1;
}

void ABController::OnOrvaneInitialized() {
    ReadRemoteRecord(&OrvaneGameConfig::abInfo, remoteData);
}

}  // namespace game
