/*
 * Counts one item as it enters the player's backpack, and guides the player to a source of what is
 * still missing. The listener works from OnThingAdded alone, while the guidance comes from the
 * search that GatheringQuest keeps.
 */
#include "quests/kinds/collect_resources_quest.h"

#include "foundation/localization/localize_keys.h"
#include "quests/guidance/collect_resources_quest_helper.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"
#include "world/things/thing_config.h"

namespace game {

std::string CollectResourcesQuest::QuestName() const {
    return "CollectResource-" + ThingConfig()->Name();
}

std::string CollectResourcesQuest::GetDescription() const {
    return DescribeTask(GlobalConstants::Localize::COLLECT, ThingConfig()->DescriptionName.key);
}

std::optional<CollectResourceQuestResult> CollectResourcesQuest::GetQuestTarget() {
    return IsCompleted() ? std::nullopt : Search().GetQuestTarget(ThingConfig());
}

std::optional<QuestStep> CollectResourcesQuest::FindNextStep() {
    // With 10 asked for and 4 counted, the search is for 6 more.
    return StepToward(ThingConfig(), destinationValue - CurrentValue());
}

void CollectResourcesQuest::StartListen() {
    // Without a backpack the quest can still start, but its count stays where it was.
    if (!playerBackPack) return;
    playerBackPack->OnThingAdded.Subscribe(this, [this](Thing& thing) {
        if (thing.Config() == ThingConfig()) SetCurrentValue(CurrentValue() + 1);
    });
    SetCurrentValue(playerBackPack->CountOfThings(ThingConfig()));
}

void CollectResourcesQuest::StopListen() {
    if (playerBackPack) playerBackPack->OnThingAdded.Unsubscribe(this);
}

}  // namespace game
