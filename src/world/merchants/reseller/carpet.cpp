#include "world/merchants/reseller/carpet.h"

#include "engine/animation/tween.h"
#include "foundation/pool/objects_pool.h"
#include "world/things/thing.h"
#include "world/things/thing_position_helper.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

// Game seconds.
constexpr float kExampleGrowTime = 0.33f;
constexpr float kCarpetMoveTime = 0.5f;
constexpr float kPickDelay = 0.05f;

constexpr float kSqrPickRange = 5;
constexpr float kRiseDepth = 0.4f;
constexpr int kPileSide = 5;

}  // namespace

REGISTER_TYPE(CarpetVisualController);

void CarpetVisualController::Describe(Schema<CarpetVisualController>& schema) {
    schema.Field("visualExampleTransform", &CarpetVisualController::visualExampleTransform).Required();
}

void CarpetVisualController::SetThing(const ThingConfig& thing) {
    exampleVisual = ObjectsPool::Pop(thing.DynamicVisualTemplate, visualExampleTransform);
    exampleVisual->SetActive(false);
}

void CarpetVisualController::ShowExample(bool shown) {
    if (exampleVisual->IsActiveSelf() == shown) return;
    exampleVisual->SetActive(shown);
    Tweens::Kill(*exampleVisual);
    if (!shown) return;
    exampleVisual->SetLocalScale(kZero);
    Tweens::Scale(*exampleVisual, kOne, kExampleGrowTime);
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
    using namespace GlobalConstants::Things;
    SceneObject& root = pickZone->Object();
    const Vec3 slot = ThingPositionHelper::OneDirectionPill(Count(), STOCK_OFFSET, kPileSide, kPileSide);
    things.push_back(thing->CrateOne(root.Position(), root.Rotation()));
    FindComponent<ThingsPositionManager>()->MoveToNewOwner(things.back(), root,
                                                           {.localPosition = slot, .localScale = STOCK_SIZE});
    pickZone->SetEnabled(true);
    UpdateExample();
}

ThingPtr ResellerThingsData::GetThing() {
    if (things.empty()) return nullptr;
    ThingPtr top = std::move(things.back());
    things.pop_back();
    pickZone->SetEnabled(!things.empty());
    return top;
}

void ResellerThingsData::SpawnCarpet(const Template* original, bool fromBelow) {
    if (std::exchange(carpetShowen, true)) return;
    const Vec3 point = pickZone->Object().Position();
    if (!carpet) {
        carpet = Instantiate<CarpetVisualController>(original, point, Quat());
        carpet->SetThing(*thing);
    }
    if (!fromBelow) return UpdateExample();

    SceneObject& object = carpet->Object();
    Tweens::Kill(object);
    object.SetPosition(point - kUp * kRiseDepth);
    object.SetActive(true);
    Tweens::Move(object, point, kCarpetMoveTime).OnComplete(this, &ResellerThingsData::UpdateExample);
}

void ResellerThingsData::HideCarpet() {
    if (!IsActive && things.empty() && carpetShowen) {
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
    if (carpet) carpet->ShowExample(carpetShowen && things.empty());
}

}  // namespace game
