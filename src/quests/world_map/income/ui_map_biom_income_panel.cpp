/*
 * Joins the biomes of the map into one screen. Each biome that registers gets its own button, and
 * the claim window shows and claims the sum of them all. On enabling, a routine waits until the
 * panel is in full view and opens the window if the fullest biome has passed the remote edge.
 * Claims from a button, the window, a ticket or an ad all go through the biome's ClaimMoney, which
 * pays, and then through LaunchCoins with the amount already paid.
 */
#include "quests/world_map/income/ui_map_biom_income_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "foundation/game.h"
#include "foundation/remote/parsed_remote_data.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/analytics/orvane_scene_anal_helper.h"
#include "interface/currency/money_info_block.h"
#include "interface/panels/panel_hider.h"
#include "interface/panels/ui_extensions.h"
#include "interface/sdk/orvane.h"
#include "interface/sdk/orvane_app.h"
#include "quests/world_map/income/map_biom_income_controller.h"
#include "quests/world_map/income/ui_map_biom_income_button.h"

namespace game {
namespace {

constexpr float kAdMultiplier = 3;
constexpr int kUsualCoinValue = 10;
constexpr int kMostCoins = 20;

}  // namespace

REGISTER_TYPE(UiMapBiomIncomePanel);

void UiMapBiomIncomePanel::Describe(Schema<UiMapBiomIncomePanel>& schema) {
    schema.Base<TicketsUIElementBase>();
    schema.Field("buttonTemplate", &UiMapBiomIncomePanel::buttonTemplate).Required();
    schema.Field("buttonsRoot", &UiMapBiomIncomePanel::buttonsRoot);
    schema.Field("claimWindow", &UiMapBiomIncomePanel::claimWindow).Required();
    schema.Field("hideOnShow", &UiMapBiomIncomePanel::hideOnShow);
    schema.Field("amountText", &UiMapBiomIncomePanel::amountText).Required();
    schema.Field("revenueText", &UiMapBiomIncomePanel::revenueText).Required();
    schema.Field("progress", &UiMapBiomIncomePanel::progress).Required();
    schema.Field("moneySpawnPoint", &UiMapBiomIncomePanel::moneySpawnPoint);
    schema.Field("moneyInfoBlock", &UiMapBiomIncomePanel::moneyInfoBlock);
    schema.Field("gemsConfig", &UiMapBiomIncomePanel::gemsConfig);
    schema.Field("sountEventReceiver", &UiMapBiomIncomePanel::sountEventReceiver);
    schema.Field("adsButton", &UiMapBiomIncomePanel::adsButton).Required();
    schema.Field("adsElement", &UiMapBiomIncomePanel::adsElement).Required();
    schema.Field("rotationElement", &UiMapBiomIncomePanel::rotationElement).Required();
    schema.Operation("ClaimMoney", &UiMapBiomIncomePanel::ClaimMoney);
    schema.Operation("ClaimWithAds", &UiMapBiomIncomePanel::ClaimWithAds);
    schema.Operation("HideClaimWindow", &UiMapBiomIncomePanel::HideClaimWindow);
}

// Below 10 a single coin carries the whole amount. From there a coin is worth at least 10, and
// large amounts fly as about twenty coins: 150 gives max(7, 10) = 10, so 15 coins, and 1000 gives
// 50, so 20 coins.
int UiMapBiomIncomePanel::GetDecreaseCount(int forMoney) {
    return forMoney < kUsualCoinValue ? forMoney : std::max(forMoney / kMostCoins, kUsualCoinValue);
}

void UiMapBiomIncomePanel::OnCreate() {
    TicketsUIElementBase::OnCreate();
    // The default has to be in place before the hider of buttonsRoot is looked up below.
    if (!buttonsRoot) buttonsRoot = Object();
    if (!moneySpawnPoint) moneySpawnPoint = Object();
    if (!moneyInfoBlock) moneyInfoBlock = FindComponent<MoneyInfoBlock>(Inactive::Include);
    myPanelHider = GetComponent<PanelHider>();
    buttonsPanelHider = buttonsRoot->GetComponent<PanelHider>();
    // Only then has the camera moved for this frame.
    PerRuntime<UiSystem>().BeforeLayout.Subscribe(this, &UiMapBiomIncomePanel::ReposeButtons);
}

void UiMapBiomIncomePanel::OnEnable() {
    StartRoutine(OpenWindowWhenDue());
}

void UiMapBiomIncomePanel::OnLateUpdate() {
    // While the window waits for an ad, this asks again on each late update. ShowRewardButton
    // clears waitRotation, so the offer is tracked once per wait and not on every frame.
    if (waitRotation && Orvane::isRewardedAvailable(OrvaneApp::kRewardedMapMoney)) ShowRewardButton();
    if (!allControllers.empty() && claimWindow->IsActiveSelf()) ShowTotals();
}

// Biomes call this from their OnStart, and only with at least one active building. The mean
// progress is therefore taken over earning biomes alone.
void UiMapBiomIncomePanel::AddMapBiomIncomeController(MapBiomIncomeController& controller) {
    const auto button = Instantiate<UiMapBiomIncomeButton>(buttonTemplate, buttonsRoot);
    button->Initialize(controller);
    button->OnClickOpen.Subscribe(this, &UiMapBiomIncomePanel::OnClickButton);
    buttons.push_back(button);
    allControllers.emplace_back(controller);
}

void UiMapBiomIncomePanel::HideAll() {
    if (myPanelHider) myPanelHider->Hide(this, false);
    if (buttonsPanelHider) buttonsPanelHider->Hide(this, false);
}

void UiMapBiomIncomePanel::ShowAll() {
    if (myPanelHider) myPanelHider->Show(this, false);
    if (buttonsPanelHider) buttonsPanelHider->Show(this, false);
}

// A hider that does not exist counts as shown. The panel's own hider must also be free of hide
// tokens, so a panel that is about to be hidden does not pass.
bool UiMapBiomIncomePanel::IsFullyShown() const {
    if (myPanelHider && (myPanelHider->HasHideTokens() || !myPanelHider->IsFullShowed())) return false;
    return !buttonsPanelHider || buttonsPanelHider->IsFullShowed();
}

Routine UiMapBiomIncomePanel::OpenWindowWhenDue() {
    // The biomes register, and the director begins its reveal, in the first frame.
    co_await NextFrame();
    do {
        co_await NextFrame();
        co_await EndOfFrame();
    } while (!IsFullyShown());
    // One full biome is enough: with an edge of 0.8, progress of 0.9 and 0.1 opens the window
    // although the mean is 0.5.
    if (GetHightProgress() > Game::ParsedRemoteData().MetaRemoteData().show_popup_edge) ShowClaimWindow();
}

void UiMapBiomIncomePanel::ShowClaimWindow() {
    // A second call while the window is open would hide the other panels again and track another
    // offer.
    if (claimWindow->IsActiveSelf()) return;
    claimWindow->SetActive(true);
    for (const auto& hider : hideOnShow) hider->Hide(this, false);
    // A ticket stands in for an ad, so either one enables the button at once. Without both, the
    // spinner shows and OnLateUpdate keeps looking for an ad.
    if (Orvane::isRewardedAvailable(OrvaneApp::kRewardedMapMoney) ||
        Game::RewardedTicketsController().TicketsCount() > 0) {
        ShowRewardButton();
    } else {
        SetWaitingForAd(true);
    }
}

void UiMapBiomIncomePanel::HideClaimWindow() {
    claimWindow->SetActive(false);
    // Passes the same owner as the Hide in ShowClaimWindow, so that the two calls match.
    for (const auto& hider : hideOnShow) hider->Show(this, false);
}

void UiMapBiomIncomePanel::ShowRewardButton() {
    OrvaneSceneAnalHelper::TrackRewardedOffer(OrvaneApp::kRewardedMapMoney);
    SetWaitingForAd(false);
}

// Keeps the flag, the button and the two pictures in step: either the button can be pressed and
// shows the offer, or it is locked and the spinner turns.
void UiMapBiomIncomePanel::SetWaitingForAd(bool waiting) {
    waitRotation = waiting;
    adsButton->SetInteractable(!waiting);
    adsElement->SetActive(!waiting);
    rotationElement->SetActive(waiting);
}

void UiMapBiomIncomePanel::ReposeButtons() {
    for (const auto& button : buttons) {
        // The target stands in the world, while the buttons are children of buttonsRoot, so its
        // position is converted into that rectangle's local space.
        const Vec3 target = button->Controller()->ButtonTarget().Position();
        const Vec2 point = UIExtensions::WorldToLocalPointInRectangle(UiRect::Of(*buttonsRoot), target);
        button->Object().SetLocalPosition({point, 0});
    }
}

void UiMapBiomIncomePanel::ShowTotals() {
    // Summed as double, because several int amounts together can exceed the range of an int.
    double amount = 0;
    double most = 0;
    float perMinute = 0;
    for (const auto& biom : allControllers) {
        amount += biom->CurrentMoneyForAdd(1);
        most += biom->MaxMoney();
        perMinute += biom->GetMoneyForSpan(60);
    }
    amountText->SetText(fmt::format("{}/{}", TruncateToInt(amount), TruncateToInt(most)));
    revenueText->SetText(fmt::format("{:.7g}/min", perMinute));
    // The bar shows the mean of the biomes, unlike the check that opens the window, which uses the
    // highest.
    progress->SetFillAmount(GetMediumProgress());
}

float UiMapBiomIncomePanel::GetHightProgress() const {
    float highest = 0;
    for (const auto& biom : allControllers) highest = std::max(highest, biom->CurrentProgress());
    return highest;
}

float UiMapBiomIncomePanel::GetMediumProgress() const {
    float sum = 0;
    for (const auto& biom : allControllers) sum += biom->CurrentProgress();
    // Without biomes the division would be by zero.
    return allControllers.empty() ? 0 : sum / static_cast<float>(allControllers.size());
}

void UiMapBiomIncomePanel::OnClickButton(UiMapBiomIncomeButton& button) {
    // Claims this one biome straight away at the plain rate, without opening the window.
    if (button.Controller()) LaunchCoins(button.Object().Position(), button.Controller()->ClaimMoney(1));
}

void UiMapBiomIncomePanel::ClaimMoney() {
    ClaimAll(1);
    HideClaimWindow();
}

void UiMapBiomIncomePanel::ClaimWithAds() {
    // Without biomes there is nothing to multiply, so no ticket is spent and no ad is shown.
    if (allControllers.empty()) return;
    RewardedTicketsController& tickets = Game::RewardedTicketsController();
    if (tickets.TicketsCount() > 0) {
        tickets.SubstractTickets(1);
        ClaimAll(kAdMultiplier);
    } else {
        // Runs after the window has been hidden. The amount is worked out only here, so the
        // seconds spent on the ad count too. If the reward was not earned, nothing is claimed and
        // the income keeps waiting.
        const auto onClosed = [this](bool earned) {
            if (earned) ClaimAll(kAdMultiplier);
        };
        Orvane::showRewarded(OrvaneApp::kRewardedMapMoney, {this, onClosed});
    }
    HideClaimWindow();
}

void UiMapBiomIncomePanel::ClaimAll(float multFactor) {
    double sum = 0;
    // Each biome multiplies and rounds up its own amount before the sum: 4.2 at threefold is 12.6
    // and pays 13.
    for (const auto& biom : allControllers) sum += biom->ClaimMoney(multFactor);
    LaunchCoins(moneySpawnPoint->Position(), TruncateToInt(sum));
}

void UiMapBiomIncomePanel::LaunchCoins(Vec3 from, int amount) {
    // An amount of 0 would also give a coin value of 0, so it stops here, without coins or sound.
    if (amount <= 0) return;
    moneyInfoBlock->SpawnMoneyAt(from, amount, GetDecreaseCount(amount));
    if (sountEventReceiver) sountEventReceiver->Play(gemsConfig);
}

}  // namespace game
