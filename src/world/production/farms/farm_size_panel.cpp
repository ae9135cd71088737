/*
 * Writes a farm's two counter numbers and fades the counter in and out; Show and Hide each stop
 * the fade in progress and carry on from the alpha it has reached.
 */
#include "world/production/farms/farm_size_panel.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "interface/panels/group_fades.h"

namespace game {

REGISTER_TYPE(FarmSizePanel);

void FarmSizePanel::Describe(Schema<FarmSizePanel>& schema) {
    schema.Field("inCountText", &FarmSizePanel::inCountText).Required();
    schema.Field("maxCountText", &FarmSizePanel::maxCountText).Required();
    schema.Field("selfCanvas", &FarmSizePanel::selfCanvas).Required();
    schema.Field("appearingTime", &FarmSizePanel::appearingTime);
}

void FarmSizePanel::SetValues(int current, int max) {
    inCountText->SetText(fmt::to_string(current));
    maxCountText->SetText(fmt::format("/{}", max));
}

void FarmSizePanel::Show() {
    Object().SetActive(true);
    Tweens::Kill(*selfCanvas);
    // The time shrinks with the alpha still to cover, so the speed stays constant: from 0.6, with
    // appearingTime at 0.5, the fade takes 0.2 seconds.
    Tweens::Fade(*selfCanvas, 1, (1 - selfCanvas->Alpha()) * appearingTime);
}

void FarmSizePanel::Hide() {
    Tweens::Kill(*selfCanvas);
    Tweens::Fade(*selfCanvas, 0, selfCanvas->Alpha() * appearingTime)
        .OnComplete(this, &FarmSizePanel::HideImmediatelly);
}

void FarmSizePanel::HideImmediatelly() {
    GroupFades::Switch(*selfCanvas, false);
}

}  // namespace game
