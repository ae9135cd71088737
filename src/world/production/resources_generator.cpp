/*
 * Fills a depot's pile in batches, each followed by a rest. AddThings checks the room, starts the
 * rest and lays the batch over time; BeginRound counts the rest down and keeps the widget's timer
 * current. Each change of the pile comes back through OnPileChanged, which refreshes the example
 * item and tells the widget when another batch fits. The widget is optional, so every use of it is
 * guarded.
 */
#include "world/production/resources_generator.h"

#include "characters/upgrades/user_unit.h"
#include "engine/physics/collider.h"
#include "foundation/game.h"
#include "foundation/remote/ab_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/widgets/resource_generator_ui_element.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(ResourcesGenerator);

void ResourcesGenerator::Describe(Schema<ResourcesGenerator>& schema) {
    schema.Base<Depot>();
    schema.Field("maxItemsCount", &ResourcesGenerator::maxItemsCount);
    schema.Field("itemPerAsk", &ResourcesGenerator::itemPerAsk);
    schema.Field("visualExampleTransform", &ResourcesGenerator::visualExampleTransform);
    schema.Field("thingConfig", &ResourcesGenerator::thingConfig).Required();
    schema.Field("uiTemplate", &ResourcesGenerator::uiTemplate);
    schema.Field("targetTransform", &ResourcesGenerator::targetTransform);
    schema.Field("delayBetweenAsks", &ResourcesGenerator::delayBetweenAsks);
}

void ResourcesGenerator::OnCreate() {
    Depot::OnCreate();
    ApplyRemotePrice();
    if (visualExampleTransform) example.Create(*thingConfig, *visualExampleTransform);
}

void ResourcesGenerator::ApplyRemotePrice() {
    const int price = std::min<int>(Game::AbController().RemoteData().GetGeneratorsCost(), UINT16_MAX);
    if (price <= 0) return;
    // Capacity grows by as much as the batch does, which keeps the spare room: a batch of 50 in a
    // pile of 100 becomes 80 in 130. A price of 30 lowers the batch and leaves the capacity at
    // 100.
    maxItemsCount += std::max(price - itemPerAsk, 0);
    itemPerAsk = price;
}

void ResourcesGenerator::OnStart() {
    Depot::OnStart();
    // Without this reward the whole object is switched off, and no widget is created.
    if (!Game::RewardedController().RewardAvaileable(RewardType::GenerateResources)) return Object().SetActive(false);
    CreateWidget();
    RefreshExample();
}

void ResourcesGenerator::CreateWidget() {
    const auto panel = FindComponent<UiObjectInfosPanel>();
    if (!panel || !uiTemplate) return;
    const Ref<SceneObject> anchor = targetTransform ? targetTransform : Ref(Object());
    uiInfoElement = panel->AddElement<ResourceGeneratorUIElement>(uiTemplate, anchor, true);
    if (!uiInfoElement) return;
    uiInfoElement->Initialize(*this, RewardType::GenerateResources);
    uiInfoElement->HideImmediatelly();
}

void ResourcesGenerator::RefreshExample() const {
    // A pile emptied during the rest stays bare until the rest is over.
    example.SetShown(IsEmpty() && nextAskTime <= 0);
}

void ResourcesGenerator::OnTriggerEnter(Collider& other) {
    if (!uiInfoElement || !other.GetComponent<UserUnit>()) return;
    uiInfoElement->Show();
    OrvaneSceneAnalHelper::TrackRewardedOffer(RewardedController::GetRewardAdName(RewardType::GenerateResources));
}

void ResourcesGenerator::OnTriggerExit(Collider& other) {
    if (uiInfoElement && other.GetComponent<UserUnit>()) uiInfoElement->Hide();
}

const Sprite* ResourcesGenerator::Icon() const {
    return thingConfig->Icon;
}

void ResourcesGenerator::AddThings() {
    if (!AbleAddThings()) return;
    // Set before the laying starts, so OnPileChanged already sees the rest running.
    nextAskTime = delayBetweenAsks;
    if (uiInfoElement) uiInfoElement->ShowDelay(nextAskTime);
    // The room was checked once for the whole batch, because AddNewThing does not check it for
    // each item.
    StartRoutine(LayInHandfuls(itemPerAsk, {this, [this] { AddNewThing(); }}));
}

void ResourcesGenerator::BeginRound() {
    if (nextAskTime <= 0) return;
    // Rounds come proceedDelay apart, so each takes that much off: a rest of 60 at 0.2 lasts about
    // 300 rounds.
    nextAskTime -= proceedDelay;
    RefreshExample();
    if (!uiInfoElement) return;
    if (nextAskTime > 0) {
        uiInfoElement->ShowDelay(nextAskTime);
    } else {
        uiInfoElement->ProceedAfterTimer();
    }
}

void ResourcesGenerator::OnPileChanged() {
    RefreshExample();
    if (uiInfoElement && AbleAddThings()) uiInfoElement->ProceedAbleGetThing();
}

std::string ResourcesGenerator::GetSaveName() const {
    return "RGn_" + thingConfig->Name();
}

void ResourcesGenerator::UpdateSavableData() {
    GetSpecificSaveData().AddResourceGenerator(GetSaveName(), SaveData());
}

void ResourcesGenerator::Load() {
    Restore(GetSpecificSaveData().ResourceGenerators.Find(GetSaveName()));
}

}  // namespace game
