/*
 * Compares what the active quest asks for with what the backpack holds and adds the difference.
 * `GetResources` picks the quest, `FillFor` decides which item it needs, and `TopUp` adds only
 * what is lacking.
 */
#include "interface/debug/editor_get_resources.h"

#include "characters/upgrades/user_unit.h"
#include "quests/kinds/create_factory_quest.h"
#include "quests/quests_controller.h"
#include "world/buildings/building.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(EditorGetResources);

void EditorGetResources::Describe(Schema<EditorGetResources>& schema) {
    schema.Field("defaultConfig", &EditorGetResources::defaultConfig);
    schema.Operation("GetResources", &EditorGetResources::GetResources);
}

void EditorGetResources::OnStart() {
    backPackController = UserUnit::BackPack();
}

void EditorGetResources::GetResources(bool needDeactivate) {
    if (const Ref<QuestsController> quests = FindComponent<QuestsController>(); quests && backPackController) {
        for (const Ref<BaseQuest>& quest : quests->AllQuests()) {
            // The first quest that names an item supplies the default, unless one was authored. It
            // is kept for later calls.
            if (!defaultConfig) defaultConfig = quest->ThingConfig();
        }
        if (const Ref<BaseQuest> active = quests->ActiveQuest()) FillFor(*active);
    }
    if (needDeactivate) Object().SetActive(false);
}

void EditorGetResources::FillFor(const BaseQuest& quest) {
    const int need = quest.DestinationValue() - quest.CurrentValue();
    if (need <= 0) return;
    if (const auto* construction = dynamic_cast<const CreateFactoryQuest*>(&quest)) {
        for (const auto& [thing, count] : construction->Building()->RequiredForBuild()) {
            // Stops at the first item that was lacking, so one call fills one kind. For 10 of one
            // and 5 of another, with 4 of the first carried, it adds 6 of the first; the second
            // waits for a later call.
            if (TopUp(thing, count)) break;
        }
    } else if (quest.ThingConfig()) {
        TopUp(quest.ThingConfig(), need);
    } else if (quest.DestinationValue() > 1 && defaultConfig) {
        TopUp(defaultConfig, need);
    }
}

bool EditorGetResources::TopUp(const ThingConfig* thing, int count) {
    const int lacking = CorrectCount(thing, count);
    if (lacking > 0) backPackController->AddDebugThing(thing, lacking);
    return lacking > 0;
}

int EditorGetResources::CorrectCount(const ThingConfig* thing, int count) const {
    // Negative when more is carried than asked: 5 wanted and 8 held gives -3, which `TopUp` treats
    // as nothing lacking.
    return count - backPackController->CountOfThings(thing);
}

}  // namespace game
