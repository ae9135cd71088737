/*
 * Keeps one kind of item on show: a pile, the carpet under it and the zone that hands items to the
 * player. The pick zone is enabled only while the pile has items, and the example only appears on
 * a carpet that is out and bare. Changes to the pile or the carpet therefore have to be followed
 * by an update of both.
 */
#include "world/merchants/reseller/carpet.h"

#include "engine/animation/tween.h"

namespace game {
namespace {

// Game seconds.
constexpr float kCarpetMoveTime = 0.5f;
constexpr float kPickDelay = 0.05f;

// Compared with a squared distance, so the real range is about 2.24.
constexpr float kSqrPickRange = 5;
constexpr float kRiseDepth = 0.4f;

}  // namespace

REGISTER_TYPE(CarpetVisualController);

void CarpetVisualController::Describe(Schema<CarpetVisualController>& schema) {
    schema.Field("visualExampleTransform", &CarpetVisualController::visualExampleTransform).Required();
}

void ResellerPickZone::Initialize(Ref<SceneObject> player, Callback<> pick) {
    target = player;
    onPick = std::move(pick);
    SetEnabled(false);
}

void ResellerPickZone::OnUpdate() {
    if ((nextCheckTime -= Time::Delta()) > 0) return;
    nextCheckTime = kPickDelay;
    if (SqrLength(target->Position() - Object().Position()) < kSqrPickRange) onPick();
}

void ResellerThingsData::AddNewThing() {
    pile.Add(pile.Make(*thing));
    pickZone->SetEnabled(true);
    UpdateExample();
}

ThingPtr ResellerThingsData::GetThing() {
    ThingPtr top = pile.Take();
    // Taking the last item switches the zone off. The example is not refreshed here: the caller
    // does that through HideCarpet.
    pickZone->SetEnabled(!pile.IsEmpty());
    return top;
}

void ResellerThingsData::SpawnCarpet(const Template* original, bool fromBelow) {
    // The flag is set first, which makes a repeated call do nothing. If no carpet can be made it
    // is cleared again, so a later call may retry.
    if (std::exchange(carpetShowen, true)) return;
    const Vec3 point = pickZone->Object().Position();
    if (!carpet) {
        carpet = Instantiate<CarpetVisualController>(original, point, Quat());
        if (!carpet) {
            carpetShowen = false;
            return;
        }
        carpet->SetThing(*thing);
    }
    if (!fromBelow) return UpdateExample();

    SceneObject& object = carpet->Object();
    // A hide still under way would go on pulling the carpet off and then deactivate it.
    Tweens::Kill(object);
    object.SetPosition(point - kUp * kRiseDepth);
    object.SetActive(true);
    Tweens::Move(object, point, kCarpetMoveTime).OnComplete(this, &ResellerThingsData::UpdateExample);
}

void ResellerThingsData::HideCarpet() {
    // While the item is on sale a bare carpet stays, and the call below just brings its example
    // back. With items left it stays too, until the last one is taken.
    if (!IsActive && pile.IsEmpty() && carpetShowen) {
        carpetShowen = false;
        SceneObject& object = carpet->Object();
        Tweens::Kill(object);
        Tweens::Move(object, object.Position() - kOne, kCarpetMoveTime).OnComplete(&object, [&object] {
            object.SetActive(false);
        });
    }
    UpdateExample();
}

void ResellerThingsData::UpdateExample() const {
    if (carpet) carpet->ShowExample(carpetShowen && pile.IsEmpty());
}

}  // namespace game
