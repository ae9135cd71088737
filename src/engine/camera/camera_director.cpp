/*
 * Chooses the enabled virtual camera with the highest priority and gives its shot to the real
 * camera. The driver steps the director that was enabled last, in the `Cameras` phase. A step
 * tracks the cameras, switches if the best one changed, then shows its shot or a blend toward it.
 */
#include "engine/camera/camera_director.h"

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {

class CameraDirector::Driver : public System {
public:
    void Step(FramePhase phase) override {
        if (phase == FramePhase::Cameras && director && director->IsActiveAndEnabled()) director->Step();
    }

    Ref<CameraDirector> director;
};

REGISTER_TYPE(CameraDirector);

void CameraDirector::OnEnable() {
    PerRuntime<Driver>().director = this;
}

void CameraDirector::Step() {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& camera : PerRuntime<EnabledCameras>().list) {
        camera->Track(Time::Delta());
        // On equal priority the later camera in the list wins.
        if (!best || camera->Priority() >= best->Priority()) best = camera.Get();
    }
    if (!best) return;
    if (live != best) SwitchTo(*best);

    blendLeft -= Time::Delta();
    if (!IsBlending()) return Show(live->CurrentShot());
    // Once the outgoing camera is disabled, the blend goes on from the last shot taken here.
    if (outgoing && outgoing->IsActiveAndEnabled()) blendFrom = outgoing->CurrentShot();
    Show(Shot::Blend(blendFrom, live->CurrentShot(), Eased(Ease::InOutSine, 1 - blendLeft / live->BlendTime())));
}

void CameraDirector::SwitchTo(VirtualCamera& next) {
    // Read before `live` and `blendLeft` change. A switch during a blend starts from the mixed
    // shot last shown, held still, so the picture does not jump.
    outgoing = IsBlending() ? nullptr : live;
    live = next;
    blendFrom = shown.value_or(Shot());
    // The first camera has nothing to blend from and is shown at once.
    blendLeft = shown ? next.BlendTime() : 0;
}

void CameraDirector::Show(const Shot& shot) {
    shown = shot;
    Object().SetPosition(shot.position);
    Object().SetRotation(shot.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(shot.fieldOfView);
        camera->SetOrthographicSize(shot.orthographicSize);
    }
}

}  // namespace engine
