/*
 * Swaps two looks by shrinking one to nothing, then growing the other and giving it a punch.
 */
#include "interface/hud/quest_progress_circle.h"

#include "engine/animation/tween.h"

namespace game {
namespace {

constexpr float kSwapSeconds = 0.3f;
constexpr float kPunch = 0.3f;
constexpr float kPunchSeconds = 2;

}  // namespace

REGISTER_TYPE(QuestProgressCircle);

void QuestProgressCircle::Describe(Schema<QuestProgressCircle>& schema) {
    schema.Field("notCompleted", &QuestProgressCircle::notCompleted).Required();
    schema.Field("completed", &QuestProgressCircle::completed).Required();
}

void QuestProgressCircle::SetComplete(bool value, bool force) {
    // The marker starts as not completed, so setting false at first does nothing unless forced.
    if (value == currentValue && !force) return;
    currentValue = value;
    SceneObject& from = value ? *notCompleted : *completed;
    SceneObject& to = value ? *completed : *notCompleted;
    // A change back in the middle of a swap would otherwise leave two animations scaling the same
    // object.
    Tweens::Kill(from);
    Tweens::Kill(to);
    // In an animated swap the old look stays active, so that it can be seen shrinking.
    from.SetActive(!force);
    from.SetLocalScale(kOne);
    to.SetActive(true);
    to.SetLocalScale(force ? kOne : kZero);
    if (force) return;
    Tweens::Scale(from, kZero, kSwapSeconds)
        .Then(Tweens::Scale(to, kOne, kSwapSeconds))
        .Then(Tweens::PunchScale(to, Vec3(kPunch), kPunchSeconds));
}

}  // namespace game
