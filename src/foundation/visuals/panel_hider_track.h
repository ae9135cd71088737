#pragma once

#include "engine/animation/sequence_track.h"
#include "foundation/prelude.h"

namespace game {

class PanelHider;

/// A clip that hides a panel while it plays. It is its own hide token, and keeps the panel that it hides, so that a
/// track bound to another panel meanwhile shows this one again.
class PanelHiderAsset : public SequenceSpan, public Trackable {
public:
    static void Describe(Schema<PanelHiderAsset>& schema);

    /// A frame of play inside the clip, with the panel that its track is bound to now (none for no panel).
    void ProcessFrame(Ref<PanelHider> bound);
    /// The clip is left or paused, or its sequence ends.
    void ShowAgain();

    bool InstantHide = false;
    bool InstantShow = false;

private:
    Ref<PanelHider> panel;  ///< The panel that it hides; set by play, not by content.
};

/// Hides a panel during its clips. A pause, and any end of the sequence, shows it again.
class PanelHiderTrack : public SequenceTrack {
public:
    static void Describe(Schema<PanelHiderTrack>& schema);

    /// Binds the track to another panel, or to none. The next frame of play shows the old one again.
    void SetPanel(Ref<PanelHider> value) { panel = value; }

    void Evaluate(float time) override;
    void OnPause() override { OnStop(); }
    void OnStop() override;

private:
    Ref<PanelHider> panel;
    std::vector<PanelHiderAsset> clips;
};

}  // namespace game
