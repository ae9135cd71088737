/*
 * Adds quests to the plan and copies out the chains to be played, which leaves the plan's own
 * chains as they were laid out.
 */
#include "quests/generation/quest_plan.h"

namespace game {

std::vector<Ref<BaseQuest>> QuestPlan::Prepend(Chain chain, std::vector<std::unique_ptr<BaseQuest>> made) {
    std::vector<Ref<BaseQuest>> added;
    // The plan takes ownership first; the handles refer to the quests themselves, which do not
    // move when the vector grows.
    for (auto& quest : made) added.emplace_back(*quests.emplace_back(std::move(quest)));
    chain->Quests.insert(chain->Quests.begin(), added.begin(), added.end());
    return added;
}

std::vector<QuestsChain> QuestPlan::PlayableChains(bool isFirstLevel) const {
    const auto isFake = [isFirstLevel](const Ref<BaseQuest>& quest) {
        return quest->QuestGenerationType == QuestGenerationType::Fake ||
               (quest->QuestGenerationType == QuestGenerationType::FakeIfNoFirstLevel && !isFirstLevel);
    };
    std::vector<QuestsChain> playable;
    for (QuestsChain chain : chains) {
        std::erase_if(chain.Quests, isFake);
        if (!chain.Quests.empty()) playable.push_back(std::move(chain));
    }
    return playable;
}

}  // namespace game
