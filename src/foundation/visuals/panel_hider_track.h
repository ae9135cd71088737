#pragma once

#include "engine/animation/sequence_track.h"
#include "foundation/prelude.h"

namespace game {

class PanelHider;

/// A clip that hides a panel while it plays. It is its own hide token.
struct PanelHiderAsset : SequenceSpan, Trackable {
    static void Describe(Schema<PanelHiderAsset>& schema);

    bool InstantHide = false;
    bool InstantShow = false;
};

/// Hides a panel during its clips. A pause, and any end of the sequence, shows it again.
class PanelHiderTrack : public SequenceTrack {
public:
    static void Describe(Schema<PanelHiderTrack>& schema);

    void Evaluate(float time) override;
    void OnPause() override { OnStop(); }
    void OnStop() override;

private:
    Ref<PanelHider> panel;
    std::vector<PanelHiderAsset> clips;
};

}  // namespace game
