/*
 * Keeps a backpack offer hidden until a countdown runs out, then grows it into view with its
 * trigger on. A touch by the player presents the offer, or shrinks the object away if the player
 * already has the aspect. Gaining the aspect some other way removes it too, through the event
 * subscribed in OnCreate.
 */
#include "characters/aspects/offers/back_pack_spawner.h"

#include "characters/aspects/backpack_aspect.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "foundation/game.h"
#include "foundation/localization/localize_keys.h"
#include "foundation/remote/ab_controller.h"
#include "interface/ads/ads_bonus_behaviour_controller.h"
#include "interface/sdk/orvane.h"

namespace game {

REGISTER_TYPE(BackPackSpawner);

void BackPackSpawner::Describe(Schema<BackPackSpawner>& schema) {
    schema.Field("config", &BackPackSpawner::config).Required();
    schema.Field("timeToAppear", &BackPackSpawner::timeToAppear);
    schema.Field("visualTransform", &BackPackSpawner::visualTransform).Required();
    schema.Field("selfAnimator", &BackPackSpawner::selfAnimator).Required();
    schema.Field("useOnlyOnLastChain", &BackPackSpawner::useOnlyOnLastChain);
    schema.Field("flowingTemplate", &BackPackSpawner::flowingTemplate).Required();
}

void BackPackSpawner::Deactivate() {
    SetTriggerEnabled(false);
    Tweens::Kill(*visualTransform);
    // isActive stays true while it shrinks, so OnUpdate can't start a second appearance before the
    // object is switched off.
    Tweens::Scale(*visualTransform, kZero, kAppearTime).OnComplete(this, [this] { Object().SetActive(false); });
}

void BackPackSpawner::OnCreate() {
    SetShown(false);
    aspectsContainer = CharacterAspectsController::OfPlayer();
    if (!aspectsContainer) return;
    aspectsContainer->OnAspectAdded.Subscribe(this, &BackPackSpawner::OnAspectAdded);
    CreateWidget(flowingTemplate, Orvane::getLocalizedString(GlobalConstants::Localize::X2_E_SIZE));
}

void BackPackSpawner::OnStart() {
    if (!Game::AdsBonusBehaviourController().RemoteData().UseInGameElements || !IsAvailable())
        Object().SetActive(false);
    ApplyPickRadius(Game::AbController().RemoteData().backPackPickRadius);
}

void BackPackSpawner::OnUpdate() {
    // The countdown goes on below zero while the last-chain check holds the offer back, so it
    // appears on the first update that passes that check.
    if (isActive || (timeToAppear -= Time::Delta()) >= 0) return;
    if (useOnlyOnLastChain && !IsTimeForLastChainOffers()) return;
    SetShown(true);
    // The growth starts from the current scale, so it has to be zeroed first.
    visualTransform->SetLocalScale(kZero);
    Tweens::Scale(*visualTransform, kOne, kAppearTime);
}

void BackPackSpawner::OnTriggerEnter(Collider& other) {
    if (IsWindowOpen() || !IsPlayer(other)) return;
    PlayerHasAspect() ? Deactivate() : Present(config);
}

void BackPackSpawner::OnTaken() {
    Deactivate();
    HideWidget();
}

void BackPackSpawner::OnAspectAdded(const BaseAspect& aspect) {
    if (aspect.AspectType() != AspectType::Backpack) return;
    HideWidgetAtOnce();
    // Before it has appeared there is nothing to shrink, so the object is switched off directly.
    isActive ? Deactivate() : Object().SetActive(false);
}

void BackPackSpawner::SetShown(bool shown) {
    isActive = shown;
    SetTriggerEnabled(shown);
    selfAnimator->SetEnabled(shown);
    visualTransform->SetActive(shown);
}

}  // namespace game
