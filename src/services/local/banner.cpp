/*
 * Keeps the strip just above the device's bottom inset and shortens the safe area to match,
 * redoing both whenever another safe area appears.
 */
#include "services/local/banner.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace services {

using namespace engine;

REGISTER_TYPE(Banner);

void Banner::Describe(Schema<Banner>& schema) {
    schema.Field("strip", &Banner::strip).Required();
}

void Banner::OnLateUpdate() {
    if (Screen::SafeArea() == reducedSafeArea) return;
    deviceSafeArea = Screen::SafeArea();
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    // Pixels become canvas units: an inset of 60 at scale 2 gives 30.
    strip->SetAnchoredPosition({0, deviceSafeArea.min.y / canvas->ScaleFactor()});
    canvas->RefreshLayout();

    reducedSafeArea = deviceSafeArea;
    reducedSafeArea->min.y = strip->ScreenRect().max.y;
    Screen::SetSafeArea(*reducedSafeArea);
}

void Banner::OnDisable() {
    // Restored only if nothing else has replaced it since.
    if (Screen::SafeArea() == reducedSafeArea) Screen::SetSafeArea(deviceSafeArea);
    reducedSafeArea.reset();
}

}  // namespace services
