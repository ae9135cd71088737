/*
 * Measures how far one item has been filled into the main construction, and guides the player
 * between a source of it and the site. Placements raise the count through CountUpTo, which also
 * closes the quest when no node for the item is left. Steps and targets depend on what the
 * backpack holds.
 */
#include "quests/kinds/put_resources_on_main_building_quest.h"

#include "interface/sdk/orvane.h"
#include "interface/widgets/ui_things_pattern_info.h"
#include "quests/generation/quest_generation_data.h"
#include "quests/guidance/collect_resources_quest_helper.h"
#include "quests/quests_controller.h"
#include "world/patterns/things_pattern.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {

PutResourcesOnMainBuildingQuest::PutResourcesOnMainBuildingQuest(const BaseQuestConfig& config,
                                                                 const QuestGenerationData& data)
    : GatheringQuest(config, data), mainPattern(data.Level->MainPattern) {
    // The configured amount goes through the same conversion as the filled count in
    // IsUndoneInWorld, so that the two can be compared.
    destinationValue = mainPattern->GetPatternValueWithCoefficient(destinationValue, ThingConfig());
}

std::string PutResourcesOnMainBuildingQuest::QuestName() const {
    return "PutResourcesOnMain-" + ThingConfig()->Name();
}

std::string PutResourcesOnMainBuildingQuest::GetDescription() const {
    const std::string name = Orvane::getLocalizedString(ThingConfig()->DescriptionName.key);
    return Orvane::getLocalizedString(GlobalConstants::Localize::BRING_ON_MAIN_CURRENT,
                                      GetSignedColor() + name + "</color>");
}

int PutResourcesOnMainBuildingQuest::GetBaseValue() const {
    const Ref<QuestsController> controller = FindComponent<QuestsController>();
    if (!controller) return 0;
    int reached = 0;
    for (const Ref<BaseQuest>& quest : controller->AllQuests()) {
        // The list is in play order, so the quests from here on are later ones. After quests up to
        // 5 and 12 of the same item, this one starts from 12.
        if (quest == this) break;
        // A destination counts from the empty site, so it holds those before it.
        if (quest.As<PutResourcesOnMainBuildingQuest>() && quest->ThingConfig() == ThingConfig()) {
            reached = std::max(reached, quest->DestinationValue());
        }
    }
    return reached;
}

std::optional<CollectResourceQuestResult> PutResourcesOnMainBuildingQuest::GetQuestTarget() {
    if (playerBackPack && playerBackPack->CountOfThings(ThingConfig()) == 0) {
        // When no source is found, the target falls back to the construction below.
        if (const std::optional<QuestStep> source = StepToward(ThingConfig(), 1)) return source->target;
    }
    const auto widget = mainPattern->Object().GetComponentInParent<UiThingsPatternInfo>();
    return CollectResourceQuestResult{widget ? widget->TargetTransform() : mainPattern->Object()};
}

std::optional<QuestStep> PutResourcesOnMainBuildingQuest::FindNextStep() {
    const int remaining = destinationValue - CurrentValue();
    if (remaining < 0 || playerBackPack->IsUnpacking()) return std::nullopt;
    const int carried = playerBackPack->CountOfThings(ThingConfig());
    // With 10 remaining, 4 carried are taken to the site only if the backpack is full; otherwise
    // the player goes on gathering.
    if (carried > 0 && (carried >= remaining || playerBackPack->IsFull())) return StepToConstruction();
    return StepToward(ThingConfig(), remaining);
}

bool PutResourcesOnMainBuildingQuest::IsUndoneInWorld() const {
    const int filled = mainPattern->GetCountOfThings(ThingConfig());
    const int brought = std::max(filled, mainPattern->GetPatternValueWithCoefficient(filled, ThingConfig()));
    // Full nodes settle it too: with 8 of 8 filled nothing is undone, even if the destination is
    // 10.
    return brought < destinationValue && filled < mainPattern->GetCountOfNodes(ThingConfig());
}

void PutResourcesOnMainBuildingQuest::StartListen() {
    if (!mainPattern) return;
    mainPattern->OnThingPlaced.Subscribe(this, [this](const game::ThingConfig* placed) {
        if (placed == ThingConfig()) CountUpTo(CurrentValue() + 1);
    });
    // Items placed before the quest listened reach it through no event, so they are counted here.
    CountUpTo(mainPattern->GetCountOfThings(ThingConfig()));
}

void PutResourcesOnMainBuildingQuest::CountUpTo(int value) {
    // Where a node takes several items, a resumed count falls short, and the site would never take the rest.
    const bool isFilled = mainPattern->GetCountOfThings(ThingConfig()) == mainPattern->GetCountOfNodes(ThingConfig());
    // With a destination of 20, a count of 7 becomes 20 once the nodes are full; before that it
    // stays 7.
    SetCurrentValue(isFilled ? std::max(value, destinationValue) : value);
}

void PutResourcesOnMainBuildingQuest::StopListen() {
    if (mainPattern) mainPattern->OnThingPlaced.Unsubscribe(this);
}

void PutResourcesOnMainBuildingQuest::RebuildArrowSimple() {
    PointArrowAt(StepToConstruction());
}

QuestStep PutResourcesOnMainBuildingQuest::StepToConstruction() const {
    return {{mainPattern->Object()}};
}

}  // namespace game
