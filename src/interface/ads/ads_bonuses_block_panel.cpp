/*
 * Keeps a column of boost buttons packed into fixed slots. OnCreate records the slots, OnStart
 * picks the buttons on offer, and Arrange then removes those whose aspect already runs and places
 * the rest. Later, OnButtonActivated takes a button out and AddLateButton appends one.
 * buttonsStack ties these steps together: a button's index there is also the index of its slot in
 * defaultLocalPositions.
 */
#include "interface/ads/ads_bonuses_block_panel.h"

#include "characters/aspects/character_aspects_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/ui_rect.h"
#include "foundation/game.h"
#include "interface/ads/ads_bonus_behaviour_controller.h"
#include "interface/ads/ads_bonuses_button.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 180;  ///< Canvas units: far enough to leave the screen.

const AdsBonusRemoteData& Settings() {
    return Game::AdsBonusBehaviourController().RemoteData();
}

// These kinds start hidden and join through RequestLateButton.
bool IsLate(AspectType type) {
    return type == AspectType::SeveralFarmers || type == AspectType::UpgradeSeveralFactories;
}

void Put(SceneObject& object, Vec2 position) {
    UiRect& rect = UiRect::Of(object);
    // A slide still running would overwrite the position set below.
    Tweens::Kill(rect);
    rect.SetAnchoredPosition(position);
}

Tween Slide(SceneObject& object, Vec2 position) {
    UiRect& rect = UiRect::Of(object);
    Tweens::Kill(rect);
    return Tweens::Property(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, position, kSlideSeconds);
}

void SlideAway(SceneObject& object) {
    const Vec2 offScreen(-kSlideDistance, UiRect::Of(object).AnchoredPosition().y);
    // The object stays active until the slide ends, or it would vanish at once.
    Slide(object, offScreen).OnComplete(&object, [&object] { object.SetActive(false); });
}

}  // namespace

REGISTER_TYPE(AdsBonusesBlockPanel);

void AdsBonusesBlockPanel::Describe(Schema<AdsBonusesBlockPanel>& schema) {
    schema.Field("selfAnimator", &AdsBonusesBlockPanel::selfAnimator).Required();
    schema.Field("scrollButton", &AdsBonusesBlockPanel::scrollButton).Required();
    schema.Field("scrollImage", &AdsBonusesBlockPanel::scrollImage).Required();
    schema.Field("adsButtons", &AdsBonusesBlockPanel::adsButtons);
    schema.Operation("ChangeShowState", &AdsBonusesBlockPanel::ChangeShowState);
}

void AdsBonusesBlockPanel::OnCreate() {
    for (const Ref<AdsBonusesButton>& button : adsButtons) {
        // Read before this panel moves anything. There is a slot for every button, so the buttons
        // on offer cannot outnumber the slots.
        defaultLocalPositions.push_back(UiRect::Of(button->Object()).AnchoredPosition());
    }
    scrollButtonDefaultPosition = UiRect::Of(*scrollButton).AnchoredPosition();
}

void AdsBonusesBlockPanel::OnStart() {
    const Ref<CharacterAspectsController> aspects = CharacterAspectsController::OfPlayer();
    // A panel switched off here also turns down late requests, because RequestLateButton asks
    // whether the object is active.
    if (!Settings().UseAdsPanel || !aspects) return Object().SetActive(false);

    scrollButton->SetActive(Settings().ScrollAdsPanel);
    for (const Ref<AdsBonusesButton>& button : adsButtons) {
        button->Initialize(*aspects);
        if (IsLate(button->AspectType())) {
            button->Object().SetActive(false);
        } else {
            buttonsStack.push_back(button);
        }
    }
    StartRoutine(Arrange());
}

Routine AdsBonusesBlockPanel::Arrange() {
    co_await NextFrame();
    co_await EndOfFrame();
    for (const Ref<AdsBonusesButton>& button : adsButtons) {
        // An aspect found running in Initialize raised OnActivated before this subscription, so
        // the test below catches such buttons and removes them without a slide.
        button->OnActivated.Subscribe(this, &AdsBonusesBlockPanel::OnButtonActivated);
        if (!button->IsAspectActive()) continue;
        button->Object().SetActive(false);
        std::erase(buttonsStack, button);
    }
    // With three buttons and the first removed, the second gets slot 0 and the third slot 1.
    for (size_t i = 0; i < buttonsStack.size(); ++i) Put(buttonsStack[i]->Object(), defaultLocalPositions[i]);
    if (buttonsStack.empty()) scrollButton->SetActive(false);
}

void AdsBonusesBlockPanel::OnButtonActivated(AdsBonusesButton& button) {
    SlideAway(button.Object());
    std::erase(buttonsStack, &button);
    for (size_t i = 0; i < buttonsStack.size(); ++i) Slide(buttonsStack[i]->Object(), defaultLocalPositions[i]);
    if (buttonsStack.empty()) SlideAway(*scrollButton);
}

void AdsBonusesBlockPanel::ActivateSeveralFarmers() {
    RequestLateButton(AspectType::SeveralFarmers);
}

void AdsBonusesBlockPanel::ActivateSeveralFactories() {
    RequestLateButton(AspectType::UpgradeSeveralFactories);
}

void AdsBonusesBlockPanel::RequestLateButton(AspectType type) {
    // The active test comes first, so a request made while inactive is not recorded and may be
    // repeated. Once recorded, a type gets no second routine.
    if (Object().IsActive() && requestedLateButtons.insert(type)) StartRoutine(AddLateButton(type));
}

Routine AdsBonusesBlockPanel::AddLateButton(AspectType type) {
    co_await NextFrame();
    co_await EndOfFrame();
    const auto found = std::ranges::find(adsButtons, type, &AdsBonusesButton::AspectType);
    // Nothing is added when no button has this kind, its aspect already runs, or it is already
    // switched on.
    if (found == adsButtons.end() || (*found)->IsAspectActive() || (*found)->Object().IsActiveSelf()) co_return;

    SceneObject& button = (*found)->Object();
    // Taken before the push, while the size equals the new button's index: with two on offer it
    // gets slot 2.
    const Vec2 slot = defaultLocalPositions[buttonsStack.size()];
    buttonsStack.push_back(*found);
    button.SetActive(true);
    Put(button, slot - Vec2(kSlideDistance, 0));
    Slide(button, slot);
    // Arrange or OnButtonActivated may have put the scroll button away when the column was empty.
    scrollButton->SetActive(Settings().ScrollAdsPanel);
    Slide(*scrollButton, scrollButtonDefaultPosition);
}

void AdsBonusesBlockPanel::ChangeShowState() {
    isHiden = !isHiden;
    selfAnimator->SetBool("IsHiden", isHiden);
    // A scale of -1 mirrors the image left to right while the column is folded.
    scrollImage->SetLocalScale({isHiden ? -1 : 1, 1, 1});
}

}  // namespace game
