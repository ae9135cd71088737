#pragma once

#include "quests/generation/base_quest_config.h"

namespace game {

struct PatternStage;

/// Turns the stages of the level's main construction into chains of quests, which it owns.
class QuestsGenerator {
public:
    /// An authored quest that is added at a fixed point of every level.
    struct CustomStage {
        enum class CustomAddType { BeforeAll = 0, AfterEachStage = 10, BeforeEndQuests = 20, InEndQuests = 30 };

        static void Describe(Schema<CustomStage>& schema);

        CustomAddType AddType = CustomAddType::BeforeAll;
        const BaseQuestConfig* Quest = nullptr;
        const game::ThingConfig* ThingConfig = nullptr;
        int DestinationValue = 1;
        bool GenerateChildQuests = true;
    };

    static void Describe(Schema<QuestsGenerator>& schema);

    /// Finds the main construction.
    void Initialize();
    /// The quests of an earlier call are destroyed.
    std::vector<QuestsChain> GenerateAllQuests();

private:
    void GenerateChain(const BaseQuestConfig& config, const ThingConfig* thing, int count, bool withChildren);
    void GenerateStage(const PatternStage& stage);
    void GenerateCustomStages(CustomStage::CustomAddType addType);
    /// For every item that no stage asks for in full.
    void GenerateClosingQuests(const std::vector<PatternStage>& stages);
    bool HasPutQuest(const ThingConfig* thing, int destinationValue) const;

    const PutResourcesOnMainBuildingQuestConfig* initialQuestConfig = nullptr;
    std::vector<CustomStage> customStages;

    Ref<ThingsPattern> mainPattern;
    QuestLevel level;
    QuestPlan plan;
    QuestsGroup currentQuestsGroup;
};
DESCRIBE_ENUM(QuestsGenerator::CustomStage::CustomAddType, BeforeAll, AfterEachStage, BeforeEndQuests, InEndQuests);

}  // namespace game
