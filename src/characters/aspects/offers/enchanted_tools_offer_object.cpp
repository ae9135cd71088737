/*
 * Takes one tool offer through its stages: Landing, when it can't be touched, Offered, when the
 * player can touch it, and Leaving, when it shrinks and is switched off. Activate starts the cycle
 * again, so one object can serve many throws. OnUpdate moves it on as timeLeft runs out.
 */
#include "characters/aspects/offers/enchanted_tools_offer_object.h"

#include "characters/aspects/enchanted_tools_aspect.h"
#include "engine/animation/tween.h"
#include "foundation/game.h"
#include "foundation/localization/localize_keys.h"
#include "foundation/remote/ab_controller.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

// A full turn takes 8 game seconds.
constexpr float kSpinDegreesPerSecond = 45;

}  // namespace

REGISTER_TYPE(EnchantedToolsOfferObject);

void EnchantedToolsOfferObject::Describe(Schema<EnchantedToolsOfferObject>& schema) {
    schema.Field("delayToShowPopup", &EnchantedToolsOfferObject::delayToShowPopup);
    schema.Field("flowingTemplate", &EnchantedToolsOfferObject::flowingTemplate).Required();
}

void EnchantedToolsOfferObject::Activate(const EnchantedToolsAspectConfig& newConfig) {
    config = &newConfig;
    aspectsContainer = CharacterAspectsController::OfPlayer();
    stage = Stage::Landing;
    timeLeft = delayToShowPopup;
    SetTriggerEnabled(false);
    Object().SetActive(true);
    CreateWidget(flowingTemplate,
                 Orvane::getLocalizedString(GlobalConstants::Localize::X_RES_DROP, config->EnchantedMultiplier()));
    ApplyPickRadius(Game::AbController().RemoteData().enchantedToolsPickRadius);
    Tweens::Scale(Object(), kOne, kAppearTime);
}

void EnchantedToolsOfferObject::Deactivate() {
    // OnUpdate has no branch for Leaving, so the timer can't call this again during the shrinking.
    stage = Stage::Leaving;
    SetTriggerEnabled(false);
    Tweens::Scale(Object(), kZero, kAppearTime).OnComplete(this, [this] { Object().SetActive(false); });
    HideWidgetAtOnce();
}

void EnchantedToolsOfferObject::OnUpdate() {
    Object().SetRotation(AngleAxis(kSpinDegreesPerSecond * Time::Delta(), kUp) * Object().Rotation());
    // The second countdown, in the Offered branch, stands still while a window is open, so the
    // offer doesn't run out while the player decides.
    if (stage == Stage::Landing && (timeLeft -= Time::Delta()) <= 0) {
        stage = Stage::Offered;
        // The life is counted from here, so the landing delay takes nothing from it.
        timeLeft = config->LifeTime;
        SetTriggerEnabled(true);
    } else if (stage == Stage::Offered && !IsWindowOpen() && (timeLeft -= Time::Delta()) <= 0) {
        Deactivate();
    }
}

void EnchantedToolsOfferObject::OnTriggerEnter(Collider& other) {
    if (IsWindowOpen() || !IsPlayer(other)) return;
    PlayerHasAspect() ? Deactivate() : Present(config);
}

void EnchantedToolsOfferObject::OnPressed() {
    AspectOffer::OnPressed();
    Deactivate();
}

}  // namespace game
