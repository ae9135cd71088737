/*
 * Moves the start and the end of the scene's fog by the camera's height times heightScale, so the
 * band between them keeps its width.
 */
#include "bridge_race/camera/bridge_fog_controller.h"

#include "bridge_race/camera/bridge_main_camera.h"
#include "engine/render/scene_look.h"

namespace game {
namespace {

constexpr float kNoticeableChange = 0.1f;

}  // namespace

REGISTER_TYPE(BridgeFogController);

void BridgeFogController::Describe(Schema<BridgeFogController>& schema) {
    schema.Field("heightScale", &BridgeFogController::heightScale);
}

void BridgeFogController::OnStart() {
    bridgeMainCamera = GetComponent<BridgeMainCamera>();
    // The original distances are kept because each update starts from them; adding to the current
    // ones would pile up.
    startDistance = SceneLook::Current().fogStart;
    endDistnance = SceneLook::Current().fogEnd;
}

void BridgeFogController::OnLateUpdate() {
    const float height = bridgeMainCamera->CurrentHeight();
    // lastHeight changes only together with the fog, so slow movement adds up until it passes the
    // threshold.
    if (std::abs(height - lastHeight) < kNoticeableChange) return;
    lastHeight = height;
    SceneLook::Current().fogStart = startDistance + height * heightScale;
    SceneLook::Current().fogEnd = endDistnance + height * heightScale;
}

}  // namespace game
