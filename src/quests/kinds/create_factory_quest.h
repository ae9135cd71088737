#pragma once

#include "quests/kinds/gathering_quest.h"

namespace game {

class Building;
class ILockable;

/// Get a factory built. The quests for farms and other buildings differ only in their name.
class CreateFactoryQuest : public GatheringQuest {
public:
    /// For a building that stands already it is born done, and pays nothing.
    CreateFactoryQuest(const BaseQuestConfig& config, const QuestGenerationData& data, game::Building& building);

    Ref<game::Building> Building() const { return building; }
    Ref<ILockable> Lockable() const;

    std::string QuestName() const override;
    std::string GetDescription() const override;
    const Sprite* GetQuestIcon() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;
    std::optional<QuestStep> FindNextStep() override;
    bool IsUndoneInWorld() const override;

private:
    void StartListen() override;
    void StopListen() override;

    Ref<game::Building> building;
};

class CreateFarmQuest : public CreateFactoryQuest {
public:
    using CreateFactoryQuest::CreateFactoryQuest;

    std::string QuestName() const override;
};

class CreateBuildingQuest : public CreateFactoryQuest {
public:
    using CreateFactoryQuest::CreateFactoryQuest;

    std::string QuestName() const override;
};

}  // namespace game
