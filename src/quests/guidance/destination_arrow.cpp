/*
 * Keeps an arrow at the player's position and turns it toward the target of the active quest.
 * SetQuest hands the arrow to a quest, SetTarget takes in what to point at, and OnLateUpdate then
 * follows the player, shows or hides by distance and turns. Reaim has the quest rebuild its aim
 * when the countdown runs out or the player changes landscape zone. isShowed holds the wanted
 * state, while the sprite's alpha follows later through delayed fades. A forced hide blocks each
 * ordinary Show until a forceful one.
 */
#include "quests/guidance/destination_arrow.h"

#include "characters/upgrades/user_unit.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/levels/in_game_controller_base.h"
#include "quests/base_quest.h"
#include "world/landscape/landscape_zone.h"
#include "world/landscape/landscape_zones_anchor_searcher.h"

namespace game {

namespace {

constexpr float kFadeInDelay = 0.5f;  ///< Game seconds.
constexpr float kPopInDelay = 0.4f;   ///< Real seconds.
constexpr float kPopInTime = 0.6f;

}  // namespace

REGISTER_TYPE(DestinationArrow);

void DestinationArrow::Describe(Schema<DestinationArrow>& schema) {
    schema.Field("selfSprite", &DestinationArrow::selfSprite).Required();
    schema.Field("scaleAngle", &DestinationArrow::scaleAngle);
    schema.Field("scaleOnAngle", &DestinationArrow::scaleOnAngle);
    schema.Field("groundOffset", &DestinationArrow::groundOffset);
    schema.Field("appearingTime", &DestinationArrow::appearingTime);
    schema.Field("sqrDistanceToHide", &DestinationArrow::sqrDistanceToHide);
    schema.Field("lerpSpeed", &DestinationArrow::lerpSpeed);
    schema.Field("showEase", &DestinationArrow::showEase);
    schema.Field("autoDelay", &DestinationArrow::autoDelay);
}

// Defined here because the header just forward-declares LandscapeZonesAnchorSearcher, and the
// unique_ptr needs the complete type to destroy it.
DestinationArrow::DestinationArrow() = default;
DestinationArrow::~DestinationArrow() = default;

void DestinationArrow::OnCreate() {
    zonesSearcher = std::make_unique<LandscapeZonesAnchorSearcher>();
    Deactivate();
    if (const auto level = FindComponent<InGameControllerBase>()) {
        // Quests may be left over, and the finish shot is no place for their arrow.
        level->OnChangeInGameState.Subscribe(this, [this](GameState state) {
            if (state == GameState::Finished) ForcefullyHide();
        });
    }
}

void DestinationArrow::SetQuest(BaseQuest& quest) {
    // The player is looked up with the first quest and then kept, so the zone event is subscribed
    // to once.
    if (!unit) FindPlayer();
    ReleaseQuest();
    // One that was done before its turn would never give the arrow back.
    if (quest.IsCompleted()) return;
    activeQuest = quest;
    // Even without a first target, so that it goes on asking for one.
    Object().SetActive(true);
    quest.StartWorkWithArrow(*this);
}

void DestinationArrow::FindPlayer() {
    unit = FindComponent<UserUnit>()->Object();
    playerZone = unit->GetComponent<IInLandscapeZone>();
    if (playerZone) playerZone->OnLandscapeZoneChanged.Subscribe(this, &DestinationArrow::Reaim);
}

void DestinationArrow::Deactivate() {
    ReleaseQuest();
    Object().SetActive(false);
}

void DestinationArrow::ReleaseQuest() {
    // The field is cleared before the quest is told, so a call back into the arrow from there
    // finds no active quest.
    if (const Ref<BaseQuest> quest = std::exchange(activeQuest, nullptr)) quest->StopWorkWithArrow();
}

void DestinationArrow::SetTarget(Ref<SceneObject> transform, const LandscapeZoneConfig* zone, bool showAlways) {
    alwaysShow = showAlways;
    // A fresh target puts off the next automatic question by the full delay.
    nextAutoDelayTime = autoDelay;
    target = zonesSearcher->GetClosestTransformToPlayer(transform, zone);
    if (target) {
        // During a forced hide this does nothing, but the target is already stored for the
        // forceful Show that ends it.
        Show(false);
    } else {
        DropTarget();
    }
}

void DestinationArrow::DropTarget() {
    target = nullptr;
    alwaysShow = false;
    if (isShowed) Hide();
}

void DestinationArrow::Show(bool forcefully) {
    if (isHiddenForcefully && !forcefully) return;
    Object().SetActive(true);
    if (forcefully) {
        isHiddenForcefully = false;
        selfSprite->Object().SetLocalScale(kZero);
        StartRoutine(PopIn());
    }
    isShowed = true;
    // Restarting drops a fade that is still waiting, so at most one is pending.
    showRoutine.Stop();
    showRoutine = StartRoutine(FadeIn());
}

void DestinationArrow::Hide(Callback<> onHidden) {
    StopShowing();
    Tweens::Fade(*selfSprite, 0, appearingTime).OnComplete(std::move(onHidden));
}

void DestinationArrow::ForcefullyHide() {
    StopShowing();
    selfSprite->SetColor(kWhite.WithAlpha(0));
    isHiddenForcefully = true;
}

void DestinationArrow::StopShowing() {
    showRoutine.Stop();
    isShowed = false;
    // A fade-in under way would otherwise raise the alpha again after the hide.
    Tweens::Kill(*selfSprite);
}

Routine DestinationArrow::FadeIn() {
    co_await Seconds(kFadeInDelay);
    // A fade-out may still be running when the delay is over, and the two would fight over the
    // alpha.
    Tweens::Kill(*selfSprite);
    Tweens::Fade(*selfSprite, 1, appearingTime);
}

Routine DestinationArrow::PopIn() {
    // Real time, so the pop goes on even while game time is slowed or stopped.
    co_await RealSeconds(kPopInDelay);
    Tweens::Scale(selfSprite->Object(), kOne, kPopInTime).SetEase(showEase);
}

void DestinationArrow::Reaim() {
    // Reset here as well as in SetTarget: a quest that sets no target would otherwise be asked
    // again on every frame.
    nextAutoDelayTime = autoDelay;
    if (activeQuest && !activeQuest->IsCompleted()) activeQuest->RebuildArrow();
}

void DestinationArrow::OnLateUpdate() {
    nextAutoDelayTime -= Time::Delta();
    if (nextAutoDelayTime < 0) Reaim();
    // Also while it fades out, or it would be left behind.
    if (unit) Object().SetPosition(unit->Position() + groundOffset);
    // With alwaysShow the distance is still checked while hidden, so the arrow comes back when the
    // player walks away. Without it, a hidden arrow waits for the next Show.
    if (!alwaysShow && !isShowed) return;
    // DropTarget clears both flags, so later frames stop at the check above.
    if (!target || !unit) return DropTarget();

    const Vec3 way = target->Position() - unit->Position();
    // Compared squared, height included. With the default limit of 1, an offset of (0.6, 0, 0.6)
    // gives 0.72 and counts as near.
    const bool isFar = SqrLength(way) > sqrDistanceToHide;
    if (isFar && !isShowed) Show(false);
    if (!isFar && isShowed) Hide();
    TurnToward(Flat(Normalized(way)));
}

void DestinationArrow::TurnToward(Vec3 direction) {
    // Covers a share of the remaining turn each frame: at 0.02 seconds and a lerpSpeed of 2 it is
    // 4 percent, so the turn slows as it closes in.
    const Vec3 forward = Lerp(Object().Forward(), direction, Time::Delta() * lerpSpeed);
    Object().SetRotation(LookRotation(forward));
    // The angle is taken from the world's z axis, not from the camera. With the defaults, 30
    // degrees off adds nothing, 15 adds 0.15 to the scale and 0 adds 0.3.
    const float offAxis = std::abs(Degrees(std::atan2(forward.x, forward.z)));
    Object().SetLocalScale(kOne + scaleOnAngle * InverseLerp(scaleAngle, 0, offAxis));
}

}  // namespace game
