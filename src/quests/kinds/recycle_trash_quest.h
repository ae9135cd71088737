/*
 * Declares a quest whose arrow has two destinations, the trader and a block to mine. FindNextStep
 * and the arrow share StepFor, so asking for a step also updates hasLoad and may move the anchor.
 */
#pragma once

#include "quests/base_quest.h"

namespace game {

class BackPackController;
class RecycleTrashQuestConfig;
class TrashMerchantController;

/// Fill the recycling trader's line once.
class RecycleTrashQuest : public BaseQuest {
public:
    RecycleTrashQuest(const RecycleTrashQuestConfig& config, const QuestGenerationData& data,
                      TrashMerchantController& merchant);

    std::string QuestName() const override { return "RecycleTrash"; }
    std::string GetDescription() const override;
    const Sprite* GetQuestIcon() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;
    std::optional<QuestStep> FindNextStep() override { return StepFor(nullptr); }

private:
    void StartListen() override;
    void StopListen() override;
    void StartWorkWithArrowUsual() override;
    void StopWorkWithArrowUsual() override;
    void RebuildArrowUsual() override { Guide(nullptr); }

    /// To the trader with enough to sell, else to more of the item; null is any.
    std::optional<QuestStep> StepFor(const game::ThingConfig* thing);
    void Guide(const game::ThingConfig* thing);

    // Not owned; the configuration must outlive the quest.
    const RecycleTrashQuestConfig* trashConfig;
    Ref<TrashMerchantController> merchant;
    Ref<BackPackController> backPackController;
    // Stands at the block to mine; empty until StepFor first finds one.
    Ref<SceneObject> anchorTransform;
    // Set when enough is carried, and cleared by StepFor once the backpack is empty.
    bool hasLoad = false;
};

}  // namespace game
