/*
 * Recomputes which items the main construction accepts whenever the quest chains or the active
 * quest change.
 */
#include "quests/main_pattern_quest_observer.h"

#include "quests/kinds/put_resources_on_main_building_quest.h"
#include "quests/quests_controller.h"
#include "world/patterns/things_pattern.h"

namespace game {

void MainPatternQuestObserver::OnCreate() {
    pattern = Object().GetComponentInChildren<ThingsPattern>();
    questsController = FindComponent<QuestsController>();
    if (!questsController) return;
    questsController->OnQuestChainsChanged.Subscribe(this, &MainPatternQuestObserver::UpdateAllowedThings);
    questsController->OnActiveQuestChanged.Subscribe(this, &MainPatternQuestObserver::UpdateAllowedThings);
    UpdateAllowedThings();
}

void MainPatternQuestObserver::UpdateAllowedThings() {
    const Ref<BaseQuest> active = questsController->ActiveQuest();
    // No active quest gives nullopt, which is distinct from the empty set that results when no
    // quest asks for an item.
    if (!active) return pattern->SetAllowToGrabThings(std::nullopt);

    ThingSet allowed;
    for (const Ref<BaseQuest>& quest : questsController->AllQuests()) {
        // Relies on the groups rising through the list: with group 2 active, groups 0 to 2 are
        // gathered and the first quest of group 3 ends the loop.
        if (quest->QuestsGroup().Index > active->QuestsGroup().Index) break;
        if (quest.As<PutResourcesOnMainBuildingQuest>()) allowed.insert(quest->ThingConfig());
    }
    pattern->SetAllowToGrabThings(std::move(allowed));
}

}  // namespace game
