#pragma once

#include "quests/generation/quest_generation_data.h"

namespace game {

/// Makes quests of one kind, and applies its child configurations to each of them. Quests that are made later are
/// played earlier, so a child's quests lead up to their parent.
class BaseQuestConfig : public Asset {
public:
    enum class InsertionType { Default = 0, NewChainBefore = 10 };

    static void Describe(Schema<BaseQuestConfig>& schema);

    bool TrackInAnalytic() const { return trackInAnalytic; }
    void GenerateQuests(QuestGenerationData data) const;

    bool WorkInBackground = false;  ///< Its quests listen from the start of the level.

protected:
    using Quests = std::vector<std::unique_ptr<BaseQuest>>;

    template <class Quest, class... Args>
    static Quests One(Args&&... args) {
        Quests quests;
        quests.push_back(std::make_unique<Quest>(std::forward<Args>(args)...));
        return quests;
    }

    /// None when the level does not call for any.
    virtual Quests GenerateQuestImpl(const QuestGenerationData& data) const = 0;
    virtual QuestGenerationType GetQuestGenerationType() const { return questGenerationType; }

private:
    void GenerateChildren(BaseQuest& quest, QuestGenerationData data) const;

    QuestGenerationType questGenerationType = QuestGenerationType::Default;
    InsertionType insertionType = InsertionType::Default;
    bool trackInAnalytic = false;
    std::vector<const BaseQuestConfig*> generatedQuests;
};
DESCRIBE_ENUM(BaseQuestConfig::InsertionType, Default, NewChainBefore);

class PutResourcesOnMainBuildingQuestConfig : public BaseQuestConfig {
private:
    Quests GenerateQuestImpl(const QuestGenerationData& data) const override;
};

}  // namespace game
