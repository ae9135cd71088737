/*
 * Gives other code one place to reach the panels of a level's screen, and sets their state at two
 * moments. On creation it closes those that must not be open at first; when the level is finished
 * it clears away the quests and any open window. The panels are wired through the schema and may
 * be empty, so each is checked before use. `Instance` searches anew on every call and keeps no
 * static pointer that could outlive the scene.
 */
#include "interface/hud/game_ui_controller.h"

#include "foundation/levels/in_game_controller_base.h"
#include "interface/ads/ads_bonuses_block_panel.h"
#include "interface/ads/ads_item_panel.h"
#include "interface/currency/money_info_block.h"
#include "interface/finish/base_rewarded_finish_panel.h"
#include "interface/hud/insufficient_funds_panel.h"
#include "interface/hud/tutorial_arrow_block.h"
#include "interface/panels/flourishes.h"
#include "interface/store/shop_offers_ui_controller.h"
#include "interface/store/shop_panel.h"
#include "interface/upgrades/upgrade_panel_component.h"
#include "interface/upgrades/upgrades_panel.h"
#include "quests/hud/quests_panel.h"
#include "quests/tutorial/drag_tutorial_block.h"

namespace game {

REGISTER_TYPE(UiContainer);
REGISTER_TYPE(GameUIController);

void UiContainer::Describe(Schema<UiContainer>& schema) {
    schema.Field("ShopPanel", &UiContainer::ShopPanel);
}

void GameUIController::Describe(Schema<GameUIController>& schema) {
    schema.Field("adsPanel", &GameUIController::adsPanel);
    schema.Field("questsPanel", &GameUIController::questsPanel);
    schema.Field("upgradesPanel", &GameUIController::upgradesPanel);
    schema.Field("upgradePanelComponent", &GameUIController::upgradePanelComponent);
    schema.Field("finishPanel", &GameUIController::finishPanel);
    schema.Field("insufficientFundsPanel", &GameUIController::insufficientFundsPanel);
    schema.Field("moneyBlock", &GameUIController::moneyBlock);
    schema.Field("adsBonusesPanel", &GameUIController::adsBonusesPanel);
    schema.Field("tutorialArrowBlock", &GameUIController::tutorialArrowBlock);
    schema.Field("dragTutorialBlock", &GameUIController::dragTutorialBlock);
    schema.Field("adsNotReadyAnimator", &GameUIController::adsNotReadyAnimator);
    schema.Field("shopOffersUIController", &GameUIController::shopOffersUIController);
    schema.Operation("ShowUpgradesPanel", &GameUIController::ShowUpgradesPanel);
}

Ref<GameUIController> GameUIController::Instance() {
    return FindComponent<GameUIController>();
}

void GameUIController::ShowAdsNotReady() {
    // Does nothing without a screen or without the animator, so callers need not check either.
    if (const auto screen = Instance(); screen && screen->adsNotReadyAnimator) PlayShow(*screen->adsNotReadyAnimator);
}

void GameUIController::ShowUpgradesPanel() {
    if (upgradePanelComponent) upgradePanelComponent->Show();
}

void GameUIController::OnCreate() {
    // The container is looked up on the same object rather than wired; without it the last entry
    // below is null and is skipped.
    const Ref<UiContainer> uiContainer = GetComponent<UiContainer>();
    // `adsPanel`, `questsPanel` and `upgradesPanel` are not in this list and keep the state that
    // the scene gives them.
    const Ref<BasePanel> closedAtFirst[] = {upgradePanelComponent,  finishPanel,
                                            insufficientFundsPanel, tutorialArrowBlock,
                                            dragTutorialBlock,      uiContainer ? uiContainer->ShopPanel : nullptr};
    for (const Ref<BasePanel>& panel : closedAtFirst) {
        // `Hide` would run a panel's own closing steps, such as the `OnStartHide` event of
        // `TutorialArrowBlock`, for a panel that was not shown yet.
        if (panel) panel->Deactivate();
    }
    // An animator is not a `BasePanel`, so its object is switched off separately.
    if (adsNotReadyAnimator) adsNotReadyAnimator->Object().SetActive(false);
}

void GameUIController::OnStart() {
    const Ref<InGameControllerBase> level = FindComponent<InGameControllerBase>();
    if (!level) return;
    level->OnChangeInGameState.Subscribe(this, &GameUIController::OnChangeInGameState);
    // The level may have reached its state before the subscription, so the current one is handled
    // by hand. The handler is virtual, so a derived screen's override gets this call too.
    OnChangeInGameState(level->GameState());
}

void GameUIController::OnChangeInGameState(GameState state) {
    // Other states leave the panels as they are.
    if (state != GameState::Finished) return;
    if (questsPanel) questsPanel->Hide();
    // A window left open would lie under the finish panel, out of reach.
    const Ref<BasePanel> windows[] = {adsPanel, upgradePanelComponent, upgradesPanel, insufficientFundsPanel};
    for (const Ref<BasePanel>& window : windows) {
        // Closed windows are skipped, so that their closing steps do not run for nothing.
        if (window && window->Object().IsActive()) window->Hide();
    }
}

}  // namespace game
