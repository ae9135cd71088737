/*
 * Supplies the parts from which a concrete offer is built: checks on the player and the quests, a
 * floating widget, and the route through the offer window. Present opens the window the first time
 * and shows the widget after that. The window reports back through OnTaken or OnStartHide, while
 * the widget calls OnPressed, which grants the aspect. A derived class has to fill
 * aspectsContainer before it uses the window or the widget's reward.
 */
#include "characters/aspects/offers/aspect_offer.h"

#include "engine/physics/collider.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "interface/ads/ads_item_panel.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/widgets/rewarded_flowing_ui_element.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "quests/quests_controller.h"

namespace game {
namespace {

/// Empty once the level is finished.
Ref<AdsItemPanel> Window() {
    const auto level = FindComponent<InGameControllerBase>();
    if (level && level->GameState() == GameState::Finished) return nullptr;
    const auto screen = GameUIController::Instance();
    return screen ? screen->AdsPanel() : nullptr;
}

}  // namespace

bool AspectOffer::IsTimeForLastChainOffers() {
    if (Game::RewardedController().Info().IgnoreLastChainBehaviour) return true;
    const auto quests = FindComponent<QuestsController>();
    // Chain ids count from 0: with four chains, only an id of 3 or more passes. A level without
    // quests never holds offers back.
    return !quests || quests->CurrentChainId() >= std::ssize(quests->QuestChains()) - 1;
}

bool AspectOffer::IsAvailable() const {
    return Game::RewardedController().RewardAvaileable(Reward());
}

void AspectOffer::CreateWidget(const Template* original, std::string text) {
    const auto host = FindComponent<UiObjectInfosPanel>();
    if (!flowingUIElement && host)
        flowingUIElement = host->AddElement<RewardedFlowingUIElement>(original, Object(), true);
    // An existing widget is initialized again, so a repeated call replaces its text.
    if (flowingUIElement) flowingUIElement->Initialize(std::move(text), Reward(), {this, &AspectOffer::OnPressed});
    HideWidgetAtOnce();
}

void AspectOffer::ShowWidget() const {
    if (flowingUIElement) flowingUIElement->Show();
}

void AspectOffer::HideWidget() const {
    if (flowingUIElement) flowingUIElement->Hide();
}

void AspectOffer::HideWidgetAtOnce() const {
    if (flowingUIElement) flowingUIElement->Deactivate();
}

void AspectOffer::ApplyPickRadius(float radius) const {
    if (radius > 0) GetComponent<SphereCollider>()->SetRadius(radius);
}

void AspectOffer::SetTriggerEnabled(bool enabled) const {
    GetComponent<SphereCollider>()->SetEnabled(enabled);
}

bool AspectOffer::IsPlayer(const Collider& body) const {
    // Compares object identity, and is false for every body while there is no player container.
    return aspectsContainer && &body.Object() == &aspectsContainer->Object();
}

bool AspectOffer::PlayerHasAspect() const {
    return aspectsContainer->HasAspectOfType(type);
}

bool AspectOffer::IsWindowOpen() {
    return Window() && Window()->IsActive();
}

void AspectOffer::OpenWindow(const AspectConfig* config) {
    const Ref<AdsItemPanel> window = Window();
    // With no window to show, the offer is told at once that it closed, so it does not wait for an
    // outcome.
    if (!window) return OnStartHide();
    // Whichever event comes first removes both subscriptions, so one opening has a single outcome:
    // closing after the aspect was taken is not reported as well.
    const auto endWith = [this, window](void (AspectOffer::*outcome)()) {
        return [this, window, outcome] {
            window->OnTaken.Unsubscribe(this);
            window->OnStartHide.Unsubscribe(this);
            (this->*outcome)();
        };
    };
    // Subscribed before the window is filled and shown, so that no event raised by those calls is
    // missed.
    window->OnTaken.Subscribe(this, endWith(&AspectOffer::OnTaken));
    window->OnStartHide.Subscribe(this, endWith(&AspectOffer::OnStartHide));
    window->SetAdsInfo(config, aspectsContainer, Reward());
    window->Show();
}

void AspectOffer::Present(const AspectConfig* config) {
    // The flag is cleared even when OpenWindow finds no window; the next visit shows the widget.
    std::exchange(isFirstShow, false) ? OpenWindow(config) : ShowWidget();
}

void AspectOffer::OnPressed() {
    aspectsContainer->AddAspect(type);
}

void AspectOffer::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) HideWidget();
}

RewardType AspectOffer::Reward() const {
    return RewardedController::AspectTypeToReward(type);
}

}  // namespace game
