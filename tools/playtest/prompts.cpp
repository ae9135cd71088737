/*
 * Finds the prompt that lies over the game and presses one of its buttons. A service sheet is
 * dealt with before the game's own panels, and the result tells the caller whether something was
 * in the way.
 */
#include "playtest/prompts.h"

#include "interface/ads/ads_fade_panels.h"
#include "interface/finish/base_rewarded_finish_panel.h"
#include "interface/store/offer_popups.h"
#include "services/local/sheet.h"

namespace playtest {

bool AnswerPrompts(Hands& hands) {
    using services::Sheet;
    if (Sheet::Current()) {
        hands.Rest();
        // Accept is tried only when Dismiss could not be pressed. The answer is true even if
        // neither could, because the sheet still covers the game.
        if (!hands.Press(FindButton<Sheet>("Dismiss"))) hands.Press(FindButton<services::AdCard>("Accept"));
        return true;
    }
    // The chain stops at the first press that succeeds, so one call presses at most one of these
    // buttons, and their order is their priority.
    return hands.Press(FindButton<AdsFadePanelBase>("ShowAds")) || hands.Press(FindButton("OnPressNoThanks")) ||
           hands.Press(FindButton<OfferPopupPanel>("HideByButton")) ||
           hands.Press(FindButton<OfferPopupPanel>("Hide")) || hands.Press(FindButton("OnPressContinue")) ||
           hands.Press(FindButton("ClaimMoney")) || hands.Press(FindButton("RestartLevel")) ||
           hands.Press(FindButton<BaseRewardedFinishPanel>("LoadNextLevel"));
}

}  // namespace playtest
