#include "foundation/visuals/panel_hider_track.h"

#include "interface/panels/panel_hider.h"

namespace game {

REGISTER_TYPE(PanelHiderTrack);

void PanelHiderAsset::Describe(Schema<PanelHiderAsset>& schema) {
    schema.Base<SequenceSpan>();
    schema.Field("InstantHide", &PanelHiderAsset::InstantHide);
    schema.Field("InstantShow", &PanelHiderAsset::InstantShow);
}

void PanelHiderTrack::Describe(Schema<PanelHiderTrack>& schema) {
    schema.Field("panel", &PanelHiderTrack::panel);
    schema.Field("clips", &PanelHiderTrack::clips).Required();
}

void PanelHiderTrack::Evaluate(float time) {
    if (!panel) return;
    for (const PanelHiderAsset& clip : clips) {
        if (clip.Contains(time)) {
            panel->Hide(&clip, clip.InstantHide);
        } else {
            panel->Show(&clip, clip.InstantShow);
        }
    }
}

void PanelHiderTrack::OnStop() {
    if (!panel) return;
    for (const PanelHiderAsset& clip : clips) panel->Show(&clip, clip.InstantShow);
}

}  // namespace game
