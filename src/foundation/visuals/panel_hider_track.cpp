/*
 * Drives a panel's visibility from a sequence: Evaluate sends each clip to ProcessFrame or
 * ShowAgain by whether it contains the time, and OnStop releases them all.
 */
#include "foundation/visuals/panel_hider_track.h"

#include "interface/panels/panel_hider.h"

namespace game {

REGISTER_TYPE(PanelHiderTrack);

void PanelHiderAsset::Describe(Schema<PanelHiderAsset>& schema) {
    schema.Base<SequenceSpan>();
    schema.Field("InstantHide", &PanelHiderAsset::InstantHide);
    schema.Field("InstantShow", &PanelHiderAsset::InstantShow);
}

void PanelHiderAsset::ProcessFrame(Ref<PanelHider> bound) {
    // The old panel is released with this clip's token before the reference moves on, as the clip
    // could not reach it afterwards.
    if (bound != panel) ShowAgain();
    panel = bound;
    if (panel) panel->Hide(this, InstantHide);
}

void PanelHiderAsset::ShowAgain() {
    // The reference is kept, so frames outside the clip repeat the same request.
    if (panel) panel->Show(this, InstantShow);
}

void PanelHiderTrack::Describe(Schema<PanelHiderTrack>& schema) {
    schema.Field("panel", &PanelHiderTrack::panel);
    schema.Field("clips", &PanelHiderTrack::clips).Required();
}

void PanelHiderTrack::Evaluate(float time) {
    for (PanelHiderAsset& clip : clips) {
        if (clip.Contains(time)) {
            clip.ProcessFrame(panel);
        } else {
            clip.ShowAgain();
        }
    }
}

void PanelHiderTrack::OnStop() {
    for (PanelHiderAsset& clip : clips) clip.ShowAgain();
}

}  // namespace game
