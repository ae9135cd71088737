/*
 * Frames a racer's stack by giving the virtual camera a target group of two points, parented to
 * the racer, in place of the racer itself. OnCreate builds the group and subscribes Repos to
 * changes of the back pack. Repos works out both target heights and starts MovePoints, which eases
 * the points there frame by frame. StopAndDetach ends this for good. Without a back pack on the
 * camera's target no points are made, and the height reads 0.
 */
#include "bridge_race/camera/bridge_main_camera.h"

#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "world/things/back_pack_controller.h"

namespace game {
namespace {

constexpr float kSmoothTime = 1;
constexpr float kCloseEnough = 0.01f;
constexpr float kDropPerExcessHeight = 0.3f;

/// Whether the point has arrived.
bool Approach(SceneObject& point, Vec3 target, Vec3& velocity) {
    // SmoothDamp carries its speed over in velocity, so the caller must keep that between frames.
    point.SetLocalPosition(SmoothDamp(point.LocalPosition(), target, velocity, kSmoothTime, Time::Delta()));
    return Distance(point.LocalPosition(), target) <= kCloseEnough;
}

}  // namespace

REGISTER_TYPE(BridgeMainCamera);

void BridgeMainCamera::Describe(Schema<BridgeMainCamera>& schema) {
    schema.Field("baseSize", &BridgeMainCamera::baseSize);
    schema.Field("maxHeight", &BridgeMainCamera::maxHeight);
}

void BridgeMainCamera::OnCreate() {
    const auto cam = GetComponent<VirtualCamera>();
    const Ref<SceneObject> racer = cam->LookAt();
    if (racer) backPack = racer->GetComponent<BackPackController>();
    if (!backPack) return;

    group = SceneObject::Create("CM Group [AutoCreated]", racer);
    groupPointUp = SceneObject::Create("CM Group P-Up [AutoCreated]", racer);
    groupPointDown = SceneObject::Create("CM Group P-Down [AutoCreated]", racer);
    auto& targets = group->AddComponent<TargetGroup>();
    targets.AddMember(*groupPointDown, 1, baseSize);
    targets.AddMember(*groupPointUp, 1, 1);
    cam->SetLookAt(group);
    cam->SetFollow(group);
    Repos();
    backPack->OnChange.Subscribe(this, &BridgeMainCamera::Repos);
}

void BridgeMainCamera::Repos() {
    // Measured from the lowest item to the highest, so a single item gives 0, while an empty stack
    // counts as 1.
    const float stack =
        backPack->IsEmpty() ? 1 : backPack->GetOffset(backPack->Count() - 1).y - backPack->GetOffset(0).y;
    const float height = std::clamp(stack, 0.0f, maxHeight);
    // Only what exceeds baseSize lowers the bottom point: with a base of 8 and a height of 18 the
    // points go to 1 - 0.3 * 10 = -2 and to 19.
    const float excess = std::max(height - baseSize, 0.0f);
    // The previous move has to end, or two routines would pull the points to different targets.
    // The velocities stay, so the new move takes over smoothly.
    StopAllRoutines();
    StartRoutine(MovePoints(kUp * (1 - kDropPerExcessHeight * excess), kUp * (height + 1)));
}

Routine BridgeMainCamera::MovePoints(Vec3 down, Vec3 up) {
    for (bool arrived = false; !arrived;) {
        co_await NextFrame();
        // Stepped on its own line so that the && below cannot skip it while the other point is
        // still moving.
        const bool downArrived = Approach(*groupPointDown, down, velocityDown);
        arrived = Approach(*groupPointUp, up, velocityUp) && downArrived;
    }
    velocityDown = velocityUp = kZero;
}

void BridgeMainCamera::StopAndDetach() {
    if (!backPack) return;
    StopAllRoutines();
    // Without this the next change of the stack would start the points moving again.
    backPack->OnChange.Unsubscribe(this);
    // An anchor that stays behind keeps the points' local heights, which the fog goes by.
    SceneObject& anchor = SceneObject::Create("Camera anchor");
    anchor.SetPosition(group->Position());
    for (const auto& point : {group, groupPointUp, groupPointDown}) point->SetParent(anchor);
}

}  // namespace game
