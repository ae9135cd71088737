#include "world/production/resources_generator.h"

#include "characters/upgrades/user_unit.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "foundation/game.h"
#include "foundation/pool/objects_pool.h"
#include "foundation/remote/ab_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/analytics/orvane_tutor_anal_helper.h"
#include "interface/widgets/resource_generator_ui_element.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "world/things/back_pack_controller.h"
#include "world/things/resource_giver_unit.h"
#include "world/things/thing_config.h"
#include "world/things/things_position_manager.h"
#include "world/triggers/trigger_relay.h"

namespace game {
namespace {

constexpr int kItemsPerWave = 9;
constexpr float kWavePause = 0.45f;  ///< Real seconds.
constexpr float kExampleGrowthTime = 0.33f;

}  // namespace

REGISTER_TYPE(ResourcesGenerator);

void ResourcesGenerator::Describe(Schema<ResourcesGenerator>& schema) {
    schema.Field("maxItemsCount", &ResourcesGenerator::maxItemsCount);
    schema.Field("itemPerAsk", &ResourcesGenerator::itemPerAsk);
    schema.Field("itemStockSize", &ResourcesGenerator::itemStockSize);
    schema.Field("itemStockOffset", &ResourcesGenerator::itemStockOffset);
    schema.Field("visualExampleTransform", &ResourcesGenerator::visualExampleTransform);
    schema.Field("thingConfig", &ResourcesGenerator::thingConfig).Required();
    schema.Field("processingTrigger", &ResourcesGenerator::processingTrigger).Required();
    schema.Field("thingsRoot", &ResourcesGenerator::thingsRoot).Required();
    schema.Field("stuckSize", &ResourcesGenerator::stuckSize);
    schema.Field("proceedDelay", &ResourcesGenerator::proceedDelay);
    schema.Field("uiTemplate", &ResourcesGenerator::uiTemplate);
    schema.Field("targetTransform", &ResourcesGenerator::targetTransform);
    schema.Field("delayBetweenAsks", &ResourcesGenerator::delayBetweenAsks);
    schema.Field("usePickEvent", &ResourcesGenerator::usePickEvent);
    schema.Field("pickEventName", &ResourcesGenerator::pickEventName);
}

void ResourcesGenerator::OnCreate() {
    SavableObjectBase::OnCreate();
    positionManager = FindComponent<ThingsPositionManager>();
    ApplyRemotePrice();
    WatchPickUpArea();
    if (visualExampleTransform && thingConfig->DynamicVisualTemplate) {
        exampleVisual = ObjectsPool::Pop(thingConfig->DynamicVisualTemplate, visualExampleTransform);
        exampleVisual->SetActive(false);
    }
}

void ResourcesGenerator::ApplyRemotePrice() {
    const int price = std::min<int>(Game::AbController().RemoteData().GetGeneratorsCost(), UINT16_MAX);
    if (price <= 0) return;
    maxItemsCount += std::max(price - itemPerAsk, 0);
    itemPerAsk = price;
}

void ResourcesGenerator::WatchPickUpArea() {
    TriggerRelay& relay = TriggerRelay::Of(*processingTrigger);
    relay.OnEnter.Subscribe(this, [this](TriggerRelay&, Collider& other) {
        const auto backPack = other.GetComponent<BackPackController>();
        if (backPack && !other.GetComponent<ResourceGiverUnit>()) takers.insert(backPack);
    });
    relay.OnExit.Subscribe(
        this, [this](TriggerRelay&, Collider& other) { takers.erase(other.GetComponent<BackPackController>()); });
}

void ResourcesGenerator::OnStart() {
    SavableObjectBase::OnStart();
    if (!Game::RewardedController().RewardAvaileable(RewardType::GenerateResources)) return Object().SetActive(false);
    CreateWidget();
    RefreshExample();
    if (pickEventName.empty() || OrvaneTutorAnalHelper::AlreadyHasStep(pickEventName)) usePickEvent = false;
}

void ResourcesGenerator::CreateWidget() {
    const auto panel = FindComponent<UiObjectInfosPanel>();
    if (!panel || !uiTemplate) return;
    const Ref<SceneObject> anchor = targetTransform ? targetTransform : Ref(Object());
    uiInfoElement = panel->AddElement<ResourceGeneratorUIElement>(uiTemplate, anchor, true);
    uiInfoElement->Initialize(*this, RewardType::GenerateResources);
    uiInfoElement->HideImmediatelly();
}

void ResourcesGenerator::RefreshExample() const {
    const bool shown = IsEmpty() && nextAskTime <= 0;
    if (!exampleVisual || shown == exampleVisual->IsActiveSelf()) return;
    exampleVisual->SetActive(shown);
    if (!shown) return;
    exampleVisual->SetLocalScale(kZero);
    Tweens::Scale(*exampleVisual, kOne, kExampleGrowthTime);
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
    if (AbleAddThings()) StartRoutine(Lay());
}

Routine ResourcesGenerator::Lay() {
    nextAskTime = delayBetweenAsks;
    if (uiInfoElement) uiInfoElement->ShowDelay(nextAskTime);
    for (int laid = 1; laid <= itemPerAsk; ++laid) {
        AddNewThing();
        RefreshExample();
        if (laid % kItemsPerWave == 0) co_await RealSeconds(kWavePause);
    }
}

void ResourcesGenerator::AddNewThing() {
    AddThing(thingConfig->CrateOne(thingsRoot->Position(), thingsRoot->Rotation()), false);
}

void ResourcesGenerator::AddThing(ThingPtr thing, bool) {
    const Vec3 place = ThingPositionHelper::OneDirectionPill(Count(), itemStockOffset, stuckSize, stuckSize);
    positionManager->MoveToNewOwner(thing, thingsRoot,
                                    {.localPosition = place, .localScale = itemStockSize, .punchOnEnd = false});
    things.push_back(std::move(thing));
    OnChange.Invoke();
}

ThingPtr ResourcesGenerator::GetThing(const game::ThingConfig*) {
    if (IsEmpty()) return nullptr;
    ThingPtr top = TakeTop(things);
    OnChange.Invoke();
    RefreshExample();
    return top;
}

int ResourcesGenerator::CountOfThings(const game::ThingConfig* config) const {
    return !config || config == thingConfig ? Count() : 0;
}

void ResourcesGenerator::OnUpdate() {
    nextProceedTime -= Time::Delta();
    if (nextProceedTime > 0) return;
    nextProceedTime = proceedDelay;
    if (nextAskTime > 0) CoolDown();
    for (const Ref<BackPackController>& taker : OrderedSet(takers)) {
        if (taker) Serve(*taker);
    }
}

void ResourcesGenerator::CoolDown() {
    nextAskTime -= proceedDelay;
    RefreshExample();
    if (!uiInfoElement) return;
    if (nextAskTime > 0) {
        uiInfoElement->ShowDelay(nextAskTime);
    } else {
        uiInfoElement->ProceedAfterTimer();
    }
}

void ResourcesGenerator::Serve(BackPackController& taker) {
    if (IsEmpty() || !taker.CanAddThing(thingConfig) || !taker.CanPick()) return;
    taker.AddThing(GetThing(thingConfig), true);
    if (std::exchange(usePickEvent, false)) OrvaneTutorAnalHelper::TutorialStep(pickEventName);
    if (uiInfoElement && AbleAddThings()) uiInfoElement->ProceedAbleGetThing();
}

std::string ResourcesGenerator::GetSaveName() const {
    return "RGn_" + thingConfig->Name();
}

void ResourcesGenerator::UpdateSavableData() {
    ItemsCountSaveData record;
    record.Count = SavedCount(Count());
    GetSpecificSaveData().AddResourceGenerator(GetSaveName(), record);
}

void ResourcesGenerator::Load() {
    const int count = GetSpecificSaveData().ResourceGenerators.ValueOr(GetSaveName(), {}).Count;
    for (int i = 0; i < count; ++i) AddNewThing();
    OnChange.Invoke();
}

}  // namespace game
