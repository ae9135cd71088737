#pragma once

#include "foundation/prelude.h"

namespace game {

/// The record of "Configs/AdsFadeConfig", and of the remote key "adsFadeInfo" that replaces it.
struct AdsFadeRemoteInfo {
    static void Describe(Schema<AdsFadeRemoteInfo>& schema);

    bool showAdsFade = true;   ///< Off gives the plain fade in place of a countdown panel.
    int adsWindowType = 0;     ///< The fader's panel for the first notice of a run.
    int adsReadDelay = 3;      ///< Its seconds.
    bool showTimer = true;     ///< Off makes the big panel wait for a press.
    int nextAdsType = -1;      ///< The panel for every later notice; one that does not exist gives the plain fade.
    int nextAdsReadDelay = 3;  ///< Its seconds.
};

/// The settings of the notice that announces an interstitial.
class AdsFadeController {
public:
    AdsFadeController();

    void OnOrvaneInitialized();

    const AdsFadeRemoteInfo& Info() const { return info; }
    /// Whether a countdown panel has been shown in this run.
    bool ShowedOnce() const { return showedOnce; }
    void MarkAsShowed() { showedOnce = true; }

private:
    AdsFadeRemoteInfo info;
    bool showedOnce = false;
};

}  // namespace game
