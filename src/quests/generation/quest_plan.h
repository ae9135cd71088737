#pragma once

#include <list>

#include "quests/base_quest.h"

namespace game {

/// The quests of a level and their chains, as generation lays them out. It owns every quest, also the fakes that leave
/// the chains: rewards are still collected through those.
class QuestPlan {
public:
    using Chain = std::list<QuestsChain>::iterator;

    Chain AppendChain() { return chains.emplace(chains.end()); }
    Chain InsertChainBefore(Chain chain) { return chains.emplace(chain); }
    /// Puts the quests, in their order, at the front of the chain.
    std::vector<Ref<BaseQuest>> Prepend(Chain chain, std::vector<std::unique_ptr<BaseQuest>> made);

    /// Those of one kind, in the order in which they were made.
    template <class Quest>
    std::vector<Ref<Quest>> All() const {
        std::vector<Ref<Quest>> found;
        for (const auto& quest : quests) {
            if (auto* ofKind = dynamic_cast<Quest*>(quest.get())) found.emplace_back(ofKind);
        }
        return found;
    }

    /// The chains as they are played: without fake quests, and without those that this leaves empty.
    std::vector<QuestsChain> PlayableChains(bool isFirstLevel) const;

private:
    std::vector<std::unique_ptr<BaseQuest>> quests;
    std::list<QuestsChain> chains;
};

}  // namespace game
