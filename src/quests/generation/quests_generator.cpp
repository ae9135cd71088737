/*
 * Lays out the quests of a whole level. GenerateAllQuests starts from an empty plan, surveys the
 * scene and then adds, in this order, the opening custom stages, the pattern's stages and the
 * closing quests. Each request goes through GenerateChain, which appends a chain and lets a
 * configuration fill it. The steps share the plan, so later ones can see which quests exist.
 * Initialize has to run first, since without the main pattern there are no quests.
 */
#include "quests/generation/quests_generator.h"

#include <ranges>

#include "foundation/game.h"
#include "foundation/levels/in_game_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/remote/parsed_remote_data.h"
#include "quests/kinds/put_resources_on_main_building_quest.h"
#include "world/patterns/parsed_remote_pattern_stages_data.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"
#include "world/things/thing_config.h"

namespace game {

using enum QuestsGenerator::CustomStage::CustomAddType;

void QuestsGenerator::CustomStage::Describe(Schema<CustomStage>& schema) {
    schema.Field("AddType", &CustomStage::AddType);
    // Required, because GenerateCustomStages dereferences it without a check.
    schema.Field("Quest", &CustomStage::Quest).Required();
    schema.Field("ThingConfig", &CustomStage::ThingConfig);
    schema.Field("DestinationValue", &CustomStage::DestinationValue);
    schema.Field("GenerateChildQuests", &CustomStage::GenerateChildQuests);
}

void QuestsGenerator::Describe(Schema<QuestsGenerator>& schema) {
    schema.Field("initialQuestConfig", &QuestsGenerator::initialQuestConfig).Required();
    schema.Field("customStages", &QuestsGenerator::customStages);
}

void QuestsGenerator::Initialize() {
    const Ref<InGameController> game = FindComponent<InGameController>();
    if (!game) return Log::Error("Can't find InGameController!");
    mainPattern = game->MainConstruction()->Pattern();
}

std::vector<QuestsChain> QuestsGenerator::GenerateAllQuests() {
    plan = {};
    currentQuestsGroup = {};
    if (!mainPattern) return {};
    // Not before now, since mining zones register as they start.
    level = QuestLevel::Survey(*mainPattern);
    const std::vector<PatternStage> stages = Game::ParsedRemoteData().PatternStagesData().GetStages(*mainPattern);

    GenerateCustomStages(BeforeAll);
    ++currentQuestsGroup.Index;
    for (const PatternStage& stage : stages) {
        GenerateStage(stage);
        // The index moves on before the custom stages, so those that follow a stage join the next
        // stage's group. After the last stage it stays, and the closing quests share that stage's
        // group.
        if (&stage != &stages.back()) ++currentQuestsGroup.Index;
        GenerateCustomStages(AfterEachStage);
    }
    GenerateCustomStages(BeforeEndQuests);
    GenerateClosingQuests(stages);
    return plan.PlayableChains(Game::PlayerData().CurrentLevelIndex() == 0);
}

void QuestsGenerator::GenerateChain(const BaseQuestConfig& config, const ThingConfig* thing, int count,
                                    bool withChildren) {
    config.GenerateQuests({.Level = &level,
                           .Plan = &plan,
                           .TargetChain = plan.AppendChain(),
                           .QuestsGroup = currentQuestsGroup,
                           .ThingConfig = thing,
                           .DestinationValue = count,
                           .GenerateChildQuests = withChildren});
}

void QuestsGenerator::GenerateStage(const PatternStage& stage) {
    for (const StageThing& demand : stage.CompleteThings) {
        // The stage's factor is applied to the number of nodes that the whole pattern has for the
        // item.
        const int count = demand.FactorToCount(mainPattern->GetCountOfNodes(demand.Thing));
        GenerateChain(*initialQuestConfig, demand.Thing, count, demand.GenerateChildQuests);
    }
}

void QuestsGenerator::GenerateCustomStages(CustomStage::CustomAddType addType) {
    for (const CustomStage& custom : customStages) {
        if (custom.AddType != addType) continue;
        GenerateChain(*custom.Quest, custom.ThingConfig, custom.DestinationValue, custom.GenerateChildQuests);
    }
}

void QuestsGenerator::GenerateClosingQuests(const std::vector<PatternStage>& stages) {
    ThingSet things;
    for (const PatternStage& stage : stages) {
        // An item that a stage names but the pattern lacks ends up with a count of 0 and is
        // skipped below.
        for (const StageThing& demand : stage.CompleteThings) things.insert(demand.Thing);
    }
    for (const auto& [thing, nodes] : mainPattern->NodesMap()) things.insert(thing);

    bool isFirst = true;
    for (const ThingConfig* thing : std::views::reverse(things)) {
        const int count = mainPattern->GetCountOfNodes(thing);
        // The count is the total for the pattern. If it has 20 nodes and the stages asked for 10,
        // a quest for 20 is added; if one asked for 20, none is.
        if (count == 0 || HasPutQuest(thing, count)) continue;
        GenerateChain(*initialQuestConfig, thing, count, false);
        // These go in once, behind the first closing quest, and not at all when no closing quest
        // is due.
        if (std::exchange(isFirst, false)) GenerateCustomStages(InEndQuests);
    }
}

bool QuestsGenerator::HasPutQuest(const ThingConfig* thing, int destinationValue) const {
    return std::ranges::any_of(plan.All<PutResourcesOnMainBuildingQuest>(), [&](const auto& quest) {
        return quest->ThingConfig() == thing && quest->DestinationValue() == destinationValue;
    });
}

}  // namespace game
