#pragma once

#include "quests/generation/base_quest_config.h"

namespace game {

// None of these gives a building a second quest of its kind.

/// Build the factory that makes the item in question.
class CreateFactoryQuestConfig : public BaseQuestConfig {
private:
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;
};

/// Build every farm whose materials can be had by now.
class CreateFarmQuestConfig : public BaseQuestConfig {
private:
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;
};

/// Build what the sources of the item in question depend on, such as the stairs up to a mine.
class CreateResourceDependendBuildingsQuestConfig : public BaseQuestConfig {
private:
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;
};

/// Build what the main construction depends on.
class MainBuildingDependendBuildingsQuestConfig : public BaseQuestConfig {
private:
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;
};

}  // namespace game
