/*
 * Runs a farm as a depot that takes items from givers in rounds, makes up for missed time and can
 * be boosted with extra farmers. The boost goes round through the player: entering the trigger
 * shows the offer, pressing it adds an aspect to the player, and the aspect's event makes the farm
 * spawn its helpers. Spawning happens once per farm object, and from then on the offer stays
 * hidden. The panels are optional, so the methods that show, hide or refresh them check for null
 * first.
 */
#include "world/production/farms/farm_controller.h"

#include "characters/aspects/character_aspects_controller.h"
#include "characters/aspects/production_aspects.h"
#include "characters/bots/storage_farmer_ai_controller.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "characters/upgrades/user_unit.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_label.h"
#include "foundation/game.h"
#include "foundation/localization/localize_keys.h"
#include "interface/ads/ads_bonus_behaviour_controller.h"
#include "interface/ads/ads_bonuses_block_panel.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/sdk/orvane.h"
#include "interface/widgets/rewarded_flowing_ui_element.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "world/buildings/building.h"
#include "world/landscape/landscape_zone.h"
#include "world/production/farms/farm_size_panel.h"
#include "world/things/back_pack_controller.h"

namespace game {
namespace {

constexpr float kExtraFarmerDelay = 0.45f;  // Game seconds.
// One item is made up for each three seconds missed.
constexpr int kSecondsPerCatchUpItem = 3;
constexpr float kCatchUpItemDelay = 0.02f;  // Real seconds.

}  // namespace

REGISTER_TYPE(FarmController);
REGISTER_TYPE(FarmAdsAppearCaller);
REGISTER_TYPE(FarmVisualsMethodsInvoker);

void FarmController::Describe(Schema<FarmController>& schema) {
    schema.Base<Depot>();
    schema.Field("config", &FarmController::config).Required();
    schema.Field("defaultFarmer", &FarmController::defaultFarmer);
    schema.Field("farmerTemplate", &FarmController::farmerTemplate);
    schema.Field("nameText", &FarmController::nameText);
    schema.Field("spawnPoints", &FarmController::spawnPoints).Required();
    schema.Field("flowingTemplate", &FarmController::flowingTemplate);
    schema.Field("farmPanelTemplate", &FarmController::farmPanelTemplate);
}

// Two points on each long side, 1.5 to the left and right of the farm's centre and 4 away from it
// along Z.
std::array<Vec3, 4> FarmController::SitPoints() const {
    const Vec3 farm = Object().Position();
    return {farm + Vec3(1.5f, 0, -4), farm + Vec3(-1.5f, 0, -4), farm + Vec3(1.5f, 0, 4), farm + Vec3(-1.5f, 0, 4)};
}

// Only the whole part of the upgrade counts: 50 slots and an increase of 12.7 give 62.
int FarmController::MaxThingsCount() const {
    const float increase =
        Game::CharacterUpgradesController().GetUpgradeCharacteristicsValue(UpgradeType::FarmCapacity);
    return TruncateToInt(config->SlotsCount + std::trunc(double{increase}));
}

void FarmController::SetIsLocked(bool value) {
    isLocked = value;
    if (nameText) nameText->Object().SetActive(!isLocked);
}

void FarmController::InitializeVisuals() {
    if (nameText && !config->FarmName.key.empty()) nameText->SetText(Orvane::getLocalizedString(config->FarmName.key));
}

// Whole items only: 100 seconds give 33 and the last second is dropped. Less than three seconds
// starts no routine.
void FarmController::RewindTime(int seconds) {
    if (seconds >= kSecondsPerCatchUpItem) StartRoutine(CatchUp(seconds / kSecondsPerCatchUpItem));
}

// The size panel shows on every visit, but the offer only while the extra farmers have not been
// spawned. It is tracked just before it is shown, so a visit without an offer is not counted.
void FarmController::ShowAdsBlock() {
    if (farmSizePanel) farmSizePanel->Show();
    if (extraUnitsSpawned || !flowingUIElement) return;
    OrvaneSceneAnalHelper::TrackRewardedOffer(RewardedController::GetRewardAdName(RewardType::SeveralFarmers));
    flowingUIElement->Show();
}

void FarmController::HideAdsBlock() {
    if (farmSizePanel) farmSizePanel->Hide();
    if (flowingUIElement) flowingUIElement->Hide();
}

void FarmController::Load() {
    Restore(GetSpecificSaveData().Farms.Find(GetSaveName()));
}

void FarmController::UpdateSavableData() {
    GetSpecificSaveData().AddFarm(GetSaveName(), SaveData());
}

void FarmController::OnCreate() {
    Depot::OnCreate();
    InitializeVisuals();
    // Time that passes during an interstitial is made up by the same path as any other missed
    // time.
    Game::InterstitialsController().OnInterstitialTimePassed.Subscribe(this, &FarmController::RewindTime);
    WatchAspects();
    Game::CharacterUpgradesController().OnUpgradeIncreased.Subscribe(this, &FarmController::RefreshSizePanel);
    CreateSizePanel();
    if (const auto building = Object().GetComponentInParent<Building>())
        landscapeConfig = LandscapeZoneOf(building->Object());
}

void FarmController::OnStart() {
    Depot::OnStart();
    const auto screen = GameUIController::Instance();
    if (screen && screen->AdsBonusesPanel()) screen->AdsBonusesPanel()->ActivateSeveralFarmers();
    // The default farmer takes index 0; the extra ones are numbered from 1.
    if (defaultFarmer) defaultFarmer->SetStorage(*this, 0, config->EstimatedThing);
}

// Each giver hands over at most one item per round. Fullness is checked again for each of them,
// because the item before may have taken the last slot.
void FarmController::BeginRound() {
    for (const Ref<BackPackController>& giver : givers) {
        if (giver && !IsFull() && giver->ContainsThing(StoredThing())) AddThing(giver->GetThing(StoredThing()), false);
    }
}

void FarmController::WatchAspects() {
    const auto aspects = CharacterAspectsController::OfPlayer();
    if (!aspects) return;
    aspects->OnAspectAdded.Subscribe(this, &FarmController::OnAspectAdded);
    // The aspect may have been added before this farm was created, and its event will not come
    // again, so an active one is handled here as if it had just arrived.
    if (const Ref<BaseAspect> active = aspects->GetAspectOfType(AspectType::SeveralFarmers)) OnAspectAdded(*active);

    const auto host = FindComponent<UiObjectInfosPanel>();
    if (!host || !flowingTemplate || !Game::AdsBonusBehaviourController().RemoteData().UseInGameElements) return;
    flowingUIElement = host->AddElement<RewardedFlowingUIElement>(flowingTemplate, Object(), true);
    flowingUIElement->Initialize(Orvane::getLocalizedString(GlobalConstants::Localize::X2_E_FARMERS),
                                 RewardType::SeveralFarmers, {this, &FarmController::OnPressed});
    // The offer starts out hidden and waits for ShowAdsBlock.
    flowingUIElement->Deactivate();
}

void FarmController::CreateSizePanel() {
    const auto host = FindComponent<UiObjectInfosPanel>();
    if (!host || !farmPanelTemplate) return;
    farmSizePanel = host->AddElement<FarmSizePanel>(farmPanelTemplate, Object(), true);
    // The values are filled in before the panel is hidden, so its first showing already has the
    // count and the capacity.
    RefreshSizePanel();
    farmSizePanel->HideImmediatelly();
}

void FarmController::RefreshSizePanel() const {
    if (farmSizePanel) farmSizePanel->SetValues(Count(), MaxThingsCount());
}

Routine FarmController::CatchUp(int count) {
    // A random start keeps the farms of a level from all filling in the same frames.
    co_await RealSeconds(0.2f + static_cast<float>(Random().Range(0, 10)) / 10);
    // Room is checked on every turn, not once at the start, since farmers and backpacks can change
    // the stock between the waits. A full farm lets the turn pass without an item, and that item
    // is not made later.
    for (int i = 0; i < count; ++i) {
        if (!IsFull()) AddNewThing();
        co_await RealSeconds(kCatchUpItemDelay);
    }
}

// Adding the aspect is enough to bring the farmers: OnAspectAdded hears of it through the
// subscription and starts the spawning.
void FarmController::OnPressed() {
    CharacterAspectsController::OfPlayer()->AddAspect(AspectType::SeveralFarmers);
    flowingUIElement->Hide();
}

// The event reports aspects of other kinds too; the cast filters them out.
void FarmController::OnAspectAdded(const BaseAspect& aspect) {
    const auto* farmers = dynamic_cast<const SeveralFarmersAspect*>(&aspect);
    if (farmers) StartRoutine(SpawnExtraFarmers(farmers->AdditiveFarmersCount()));
}

Routine FarmController::SpawnExtraFarmers(int count) {
    // The flag is set before the first wait, so a second aspect that arrives while farmers are
    // still appearing is turned away too.
    if (std::exchange(extraUnitsSpawned, true)) {
        Log::Info("Extra unit already spawned!");
        co_return;
    }
    // Farmers come one at a time and go round the spawn points: with three points, the fourth
    // farmer stands at the first again. The check for an empty list also guards the modulo below.
    for (int i = 0; i < count && !spawnPoints.empty(); ++i) {
        co_await Seconds(kExtraFarmerDelay);
        const Vec3 place = spawnPoints[i % spawnPoints.size()]->Position();
        const auto farmer = Instantiate<StorageFarmerAIController>(farmerTemplate, place, Quat());
        farmer->SetStorage(*this, i + 1, config->EstimatedThing);
    }
}

// Once the extra farmers are there, a collider of any kind that enters retires this trigger;
// before that, only the player's brings up the panels.
void FarmAdsAppearCaller::OnTriggerEnter(Collider& other) {
    const auto farm = Object().GetComponentInParent<FarmController>();
    if (farm->ExtraUnitSpawned()) {
        // Switched off, it would never hear a player who is inside leave.
        farm->HideAdsBlock();
        Object().SetActive(false);
    } else if (other.GetComponent<UserUnit>()) {
        farm->ShowAdsBlock();
    }
}

// Other units may leave without closing the panels for a player who is still inside.
void FarmAdsAppearCaller::OnTriggerExit(Collider& other) {
    if (other.GetComponent<UserUnit>()) Object().GetComponentInParent<FarmController>()->HideAdsBlock();
}

void FarmVisualsMethodsInvoker::Describe(Schema<FarmVisualsMethodsInvoker>& schema) {
    schema.Field("farm", &FarmVisualsMethodsInvoker::farm).Required();
}

}  // namespace game
