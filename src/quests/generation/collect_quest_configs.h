#pragma once

#include "quests/generation/base_quest_config.h"

namespace game {

/// Collect the item in question, when the level has a source of it.
class CollectResourcesQuestConfig : public BaseQuestConfig {
public:
    static void Describe(Schema<CollectResourcesQuestConfig>& schema);

protected:
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;
    QuestGenerationType GetQuestGenerationType() const override;

    /// A quest of `config` for `count` of the item, but for no more than this configuration allows.
    std::unique_ptr<BaseQuest> MakeQuest(const BaseQuestConfig& config, QuestGenerationData data,
                                         const ThingConfig* thing, int64_t count) const;

private:
    int maxCount = 16;
};

/// The same for the main construction, which a remote switch of its own can skip.
class CollectResourcesForMainBuildingQuestConfig : public CollectResourcesQuestConfig {
private:
    QuestGenerationType GetQuestGenerationType() const override;
};

/// Collect the inputs of the factory that makes the item in question.
class CollectInFactoryResourcesQuestConfig : public CollectResourcesQuestConfig {
public:
    static void Describe(Schema<CollectInFactoryResourcesQuestConfig>& schema);

private:
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;

    const CollectResourcesQuestConfig* collectResourcesQuestConfig = nullptr;  ///< Of the quests that it makes.
};

/// Collect what the first building of the chain is built from.
class CollectToBuildBuildingResourcesQuestConfig : public CollectResourcesQuestConfig {
public:
    static void Describe(Schema<CollectToBuildBuildingResourcesQuestConfig>& schema);

private:
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;

    const CollectResourcesQuestConfig* collectResourcesQuestConfig = nullptr;  ///< Of the quests that it makes.
};

}  // namespace game
