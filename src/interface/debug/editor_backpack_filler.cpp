/*
 * Collects the kinds of item that the level's buildings and quests use, and adds a batch of one of
 * them to the backpack on request. Buildings are read at the start, quests when the active quest
 * first changes.
 */
#include "interface/debug/editor_backpack_filler.h"

#include "interface/debug/editor_get_resources.h"
#include "quests/quests_controller.h"
#include "world/buildings/building.h"
#include "world/things/back_pack_controller.h"

namespace game {

void EditorBackpackFiller::Describe(Schema<EditorBackpackFiller>& schema) {
    schema.Field("countPerPress", &EditorBackpackFiller::countPerPress);
    schema.Operation("AddDebugThing", &EditorBackpackFiller::AddDebugThing);
}

void EditorBackpackFiller::OnStart() {
    Object().AddComponent<EditorGetResources>();
    for (const Ref<Building>& building : FindComponents<Building>()) {
        // Buildings that stand from the beginning contribute neither their inputs nor their
        // outputs.
        if (building->BuiltByDefault()) continue;
        for (const ProductionInfo& input : building->ProductionIn()) Offer(input.Thing);
        for (const ProductionInfo& output : building->ProductionOut()) Offer(output.Thing);
    }
    if (const Ref<QuestsController> quests = FindComponent<QuestsController>()) {
        quests->OnActiveQuestChanged.Subscribe(this, &EditorBackpackFiller::OfferQuestThings);
    }
}

void EditorBackpackFiller::OfferQuestThings() {
    const Ref<QuestsController> quests = FindComponent<QuestsController>();
    // One pass covers all the quests, not just the active one, so later changes need no handling.
    quests->OnActiveQuestChanged.Unsubscribe(this);
    for (const Ref<BaseQuest>& quest : quests->AllQuests()) Offer(quest->ThingConfig());
}

void EditorBackpackFiller::Offer(const ThingConfig* thing) {
    // Quests may name no item, and buildings may share one. Nulls and repeats are dropped, and the
    // order of first appearance is kept.
    if (thing && std::ranges::find(things, thing) == things.end()) things.push_back(thing);
}

void EditorBackpackFiller::AddDebugThing(int index) {
    const Ref<BackPackController> backPack = GetComponent<BackPackController>();
    if (backPack && index >= 0 && index < std::ssize(things)) backPack->AddDebugThing(things[index], countPerPress);
}

}  // namespace game
