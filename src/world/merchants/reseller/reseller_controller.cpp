/*
 * Runs the visits of a reseller who lays out the item that the current building quest needs. A
 * suitable quest starts a delayed arrival, the walk to the shop point ends in a carpet, and
 * AddThings then fills it with the batch agreed on arrival. The player empties it through the pick
 * zone, and completing the quest sends the reseller away. The current deal is one item and one
 * count, while the piles of earlier deals stay in the same map and are saved and restored along
 * with it.
 */
#include "world/merchants/reseller/reseller_controller.h"

#include "characters/upgrades/user_unit.h"
#include "foundation/game.h"
#include "foundation/game_config.h"
#include "foundation/levels/levels_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/sdk/orvane.h"
#include "interface/widgets/resource_generator_ui_element.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "interface/widgets/ui_things_pattern_info.h"
#include "quests/kinds/put_resources_on_main_building_quest.h"
#include "quests/quests_controller.h"
#include "quests/timing_calculator_controller.h"
#include "world/landscape/landscape_zone.h"
#include "world/merchants/reseller/reseller_creature_ai.h"
#include "world/patterns/things_pattern_zone_builder.h"
#include "world/production/factories/factory_controller.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"

namespace game {

REGISTER_TYPE(ResellerController);

void ResellerController::Describe(Schema<ResellerController>& schema) {
    schema.Field("resellerAI", &ResellerController::resellerAI).Required();
    schema.Field("carpetTemplate", &ResellerController::carpetTemplate).Required();
    schema.Field("uiTemplate", &ResellerController::uiTemplate).Required();
    schema.Field("targetTransform", &ResellerController::targetTransform);
    schema.Field("proceedDelay", &ResellerController::proceedDelay);
    schema.Field("forwardMerchantOffset", &ResellerController::forwardMerchantOffset);
    schema.Field("forwardZoneOffset", &ResellerController::forwardZoneOffset);
}

const Sprite* ResellerController::Icon() const {
    return dealThing ? dealThing->Icon : nullptr;
}

bool ResellerController::AbleAddThings() const {
    // Only this check looks at the reseller's step. AddThings tests just whether the batch fits.
    return resellerAI->ActiveStep() == ResellerCreatureAI::ResellerStep::Sell && AbleAddThings(dealThing, dealCount);
}

void ResellerController::AddThings() {
    if (!AbleAddThings(dealThing, dealCount)) return;
    nextAskTime = tuning.DelayBetweenAsk;
    uiInfoElement->ShowDelay(nextAskTime);
    // Holds the pile's data itself and not its place in the map, so the pointer stays good if the
    // map grows while the routine is still laying items.
    const auto layOne = [this, carpet = thingsData[dealThing].get()] {
        carpet->AddNewThing();
        OnChange.Invoke();
    };
    StartRoutine(LayInHandfuls(dealCount, {this, layOne}));
}

int ResellerController::CountOfThings(const ThingConfig* thing) const {
    const auto* carpet = thingsData.Find(thing);
    return carpet ? (*carpet)->Count() : 0;
}

void ResellerController::Load() {
    const ResellerSaveData* record = GetSpecificSaveData().Resellers.Find(GetSaveName());
    // The backpack is set only once the player and the panel host were found. AddThingsData needs
    // it for the pick zone, so without it nothing is restored.
    if (!record || !backPackController) return;
    for (const ThingsInfo& saved : record->SavedThings) {
        const ThingConfig* thing = Game::GameConfig().ThingsOptions->FindByName(saved.ThingName);
        // Skips items that the configuration does not know, empty records and items for which the
        // scene has no source.
        ResellerThingsData* carpet = thing && saved.Count > 0 ? AddThingsData(thing) : nullptr;
        if (!carpet) continue;
        // Restored carpets lie there at once and are not marked as on sale, so each one goes when
        // its last item is taken.
        carpet->SpawnCarpet(carpetTemplate, false);
        for (int i = 0; i < RestoredPileSize(saved.Count); ++i) carpet->AddNewThing();
    }
    OnChange.Invoke();
}

void ResellerController::UpdateSavableData() {
    ResellerSaveData record;
    for (const auto& [thing, carpet] : thingsData) {
        record.SavedThings.push_back({thing->Name(), SavedCount(carpet->Count())});
    }
    GetSpecificSaveData().AddReseller(GetSaveName(), std::move(record));
}

void ResellerController::OnCreate() {
    SavableObjectBase::OnCreate();
    ResellerDataArray remote;
    ReadRemoteRecord(&OrvaneGameConfig::resellerData, remote);
    tuning = remote.GetActiveData(Game::LevelsController().GetActiveBiomIndex());
    // Comes before the early returns, so a reseller whose setup fails stays switched off.
    resellerAI->Deactivate();

    const auto player = FindComponent<UserUnit>();
    const auto host = FindComponent<UiObjectInfosPanel>();
    if (!player || !host) return;
    backPackController = player->GetComponent<BackPackController>();
    const Ref<SceneObject> anchor = targetTransform ? *targetTransform : resellerAI->Object();
    uiInfoElement = host->AddElement<ResourceGeneratorUIElement>(uiTemplate, anchor, true);
    // Without its widget the reseller cannot trade, and stays away.
    if (!uiInfoElement) return;
    uiInfoElement->HideImmediatelly();

    resellerAI->Initialize(player->Object());
    resellerAI->OnChangePlayerAttention.Subscribe(this, &ResellerController::OnChangePlayerAttention);
    resellerAI->OnArriveShop.Subscribe(this, &ResellerController::SpawnCarpet);
    questsController = FindComponent<QuestsController>();
    if (!questsController) return;
    questsController->OnActiveQuestChanged.Subscribe(this, &ResellerController::OnActiveQuestChanged);
    questsController->OnQuestCompleted.Subscribe(this, &ResellerController::OnQuestCompleted);
}

void ResellerController::OnActiveQuestChanged() {
    const Ref<BaseQuest> quest = questsController->ActiveQuest();
    if (!quest.As<PutResourcesOnMainBuildingQuest>()) return;
    TimingCalculatorController& timing = Game::TimingCalculator();
    // The limits themselves pass: with FromLayer at 3, a quest on layer 2 is ignored and one on
    // layer 3 is served.
    if (timing.GetQuestLayer(quest) < tuning.FromLayer) return;
    if (timing.GetWholeQuestTiming(quest) < static_cast<float>(tuning.MinTimingToShow)) return;

    const int count =
        tuning.BatchSize(quest->DestinationValue() - quest->GetBaseValue(), timing.GetItemTimeOnQuest(quest));
    if (count == 0) return;
    // A newer suitable quest replaces an arrival that is still waiting, so two never compete for
    // the deal.
    arrival.Stop();
    arrival = StartRoutine(Arrive(quest->ThingConfig(), count));
}

Routine ResellerController::Arrive(const ThingConfig* thing, int count) {
    // What is left of the cooldown since he last went away, or zero before the first visit. If he
    // left at 100 with a cooldown of 60 and it is now 130, 30 remain, and a DelayToShow of 5 makes
    // the wait 35. At 200 the rest is negative and counts as zero.
    const float rest = lastResellerCooldownTime ? *lastResellerCooldownTime + tuning.Cooldown - Time::Now() : 0;
    co_await Seconds(tuning.DelayToShow + std::max(rest, 0.0f));

    const std::optional<Vec3> point = GetThingPoint(thing, true);
    if (!point) {
        Log::Error("Error while try find point for item = {}", thing->Name());
        co_return;
    }
    // The deal changes only after the wait and once a place is known. An arrival stopped earlier
    // leaves the previous deal as it was.
    dealThing = thing;
    dealCount = count;
    // Cannot be null here, since the place for the same item has just been found. The mark keeps
    // the carpet out while the item is on sale, even when it is bare.
    AddThingsData(thing)->IsActive = true;
    resellerAI->MoveToShopPoint(*point, LandscapeZoneOf(backPackController->Object()));
}

void ResellerController::SpawnCarpet() {
    uiInfoElement->Initialize(*this, RewardType::Reseller);
    const auto* carpet = thingsData.Find(dealThing);
    if (!carpet) return Log::Error("Didn't find carpet for thing = {}", dealThing ? dealThing->Name() : "");
    (*carpet)->SpawnCarpet(carpetTemplate, true);
}

void ResellerController::OnChangePlayerAttention(bool isNear) {
    // Each time the player comes near counts as a new offer in the analytics.
    if (!isNear) return uiInfoElement->Hide();
    uiInfoElement->Show();
    OrvaneSceneAnalHelper::TrackRewardedOffer(RewardedController::GetRewardAdName(RewardType::Reseller));
}

void ResellerController::OnQuestCompleted(const Trackable& quest) {
    // Relies on the completed quest still being the active one when the event comes. Other quests
    // may finish without disturbing the visit.
    if (&quest != questsController->ActiveQuest().Get()) return;
    arrival.Stop();
    // If he had not set out yet, stopping the arrival is enough, and no cooldown begins.
    if (!resellerAI->Object().IsActiveSelf()) return;
    uiInfoElement->Hide();
    resellerAI->AskLeave();
    lastResellerCooldownTime = Time::Now();
    // Must precede HideCarpet, which leaves a carpet alone while its item is on sale. If items
    // remain, the carpet goes later, when PickItemWithUser takes the last one.
    thingsData[dealThing]->IsActive = false;
    thingsData[dealThing]->HideCarpet();
}

std::optional<Vec3> ResellerController::GetThingPoint(const ThingConfig* thing, bool forReseller) const {
    const Ref<SceneObject> source = SourceOf(thing);
    if (!source) return std::nullopt;
    // The reseller stands on walkable ground near the source, and the pile lies at a fixed offset
    // from that spot, so the two keep their distance wherever he ends up.
    const Vec3 stand = NearestWalkable(source->Position() + forwardMerchantOffset);
    return forReseller ? stand : stand + forwardZoneOffset;
}

Ref<SceneObject> ResellerController::SourceOf(const ThingConfig* thing) const {
    // The first factory that produces the item wins. For an item that no factory makes, the
    // construction site serves instead, and the result is null only when there is none.
    for (const auto& link : FindComponents<FactorySceneLinkController>()) {
        if (std::ranges::count(link->Config()->OutInfos, thing, &ProductionInfo::Thing) > 0)
            return link->Factory()->Object();
    }
    const auto construction = FindComponent<ThingsPatternZoneBuilder>();
    if (!construction) return nullptr;
    // Inactive children are included because the widget may be hidden at this moment and still
    // knows its target.
    const auto widget = construction->Object().GetComponentInChildren<UiThingsPatternInfo>(Inactive::Include);
    return widget ? widget->TargetTransform() : construction->Object();
}

ResellerThingsData* ResellerController::AddThingsData(const ThingConfig* thing) {
    // One entry for each kind: a second deal in the same item adds to the old pile at its old
    // place.
    if (const auto* known = thingsData.Find(thing)) return known->get();
    const std::optional<Vec3> point = GetThingPoint(thing, false);
    if (!point) return nullptr;

    auto& zone = SceneObject::Create("Pile of " + thing->Name(), Object()).AddComponent<ResellerPickZone>();
    zone.Object().SetPosition(*point);
    zone.Initialize(backPackController->Object(), {this, [this, thing] { PickItemWithUser(thing); }});
    return (thingsData[thing] = std::make_unique<ResellerThingsData>(*thing, zone)).get();
}

bool ResellerController::AbleAddThings(const ThingConfig* thing, int count) const {
    // The batch must leave the pile below the maximum. With a maximum of 30 and 20 items lying
    // there, a batch of 9 fits and one of 10 does not.
    return thingsData.contains(thing) && count + CountOfThings(thing) < tuning.MaxStorageCount;
}

void ResellerController::PickItemWithUser(const ThingConfig* thing) {
    // Asked before the item is taken, because there is no way here to put it back. The zone calls
    // again shortly, so a refusal costs nothing.
    if (!backPackController->CanAddThing(thing) || !backPackController->CanPick()) return;
    ResellerThingsData& carpet = *thingsData[thing];
    const ThingPtr top = carpet.GetThing();
    if (!top) return;
    OnChange.Invoke();
    backPackController->AddThing(top, true);
    // The item just taken may have made the room that the next batch needs.
    if (thing == dealThing && AbleAddThings(dealThing, dealCount)) uiInfoElement->ProceedAbleGetThing();
    // Comes after the item has left the pile, since it tests for an empty one. It also shows the
    // example again if the item is still on sale.
    carpet.HideCarpet();
}

void ResellerController::UpdateUITimer() {
    // A negative nextAskTime means that no countdown runs. Time is taken off in steps of
    // proceedDelay: from 1.2 with steps of 0.5 the widget shows 0.7 and 0.2, then -0.3 ends the
    // countdown and keeps later calls out.
    if (nextAskTime < 0 || (nextProceedTime -= Time::Delta()) > 0) return;
    nextProceedTime = proceedDelay;
    nextAskTime -= proceedDelay;
    nextAskTime > 0 ? uiInfoElement->ShowDelay(nextAskTime) : uiInfoElement->ProceedAfterTimer();
}

}  // namespace game
