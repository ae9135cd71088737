/*
 * Fades the settings window in and out and forwards its privacy and support links to the services
 * SDK. The button asks the panel whether it is active and calls Hide or Activate accordingly. Both
 * of these go through FadeTo, which sets the state flag and input blocking before the fade begins.
 */
#include "interface/settings/settings_panel.h"

#include "engine/scene/application.h"
#include "interface/sdk/orvane.h"
#include "interface/settings/settings_block.h"

namespace game {

REGISTER_TYPE(SettingsPanel);
REGISTER_TYPE(SettingsButtonPanel);
REGISTER_TYPE(HelpButton);

void SettingsPanel::Describe(Schema<SettingsPanel>& schema) {
    schema.Field("settingsBlock", &SettingsPanel::settingsBlock).Required();
    schema.Field("selfGroup", &SettingsPanel::selfGroup).Required();
    schema.Field("fadeTime", &SettingsPanel::fadeTime);
    schema.Field("settingsButtonTransform", &SettingsPanel::settingsButtonTransform);
    schema.Field("originSettingsButtonTransform", &SettingsPanel::originSettingsButtonTransform);
    schema.Operation("Hide", &SettingsPanel::Hide);
    schema.Operation("OpenPrivacyPolicy", &SettingsPanel::OpenPrivacyPolicy);
    schema.Operation("OnClickRevokeGdprConsent", &SettingsPanel::OnClickRevokeGdprConsent);
}

void SettingsPanel::Activate() {
    // Both references are optional. The button is moved to its home position when both are set,
    // and otherwise stays where it is.
    if (settingsButtonTransform && originSettingsButtonTransform) {
        settingsButtonTransform->SetPosition(originSettingsButtonTransform->Position());
    }
    // Hide ends by switching the object off, so it has to be switched on again before the fade in.
    Object().SetActive(true);
    settingsBlock->Activate();
    FadeTo(true);
}

void SettingsPanel::Hide() {
    // The object stays on until the fade ends, or the window would vanish at once.
    FadeTo(false).OnComplete(this, [this] { Object().SetActive(false); });
}

void SettingsPanel::OpenPrivacyPolicy() {
    Application::OpenLink(Orvane::GetPrivacyPolicyLink());
}

void SettingsPanel::OnClickRevokeGdprConsent() {
    Orvane::revokeGdprConsent();
    Hide();
}

// The flag turns at the start of the fade, not at its end. A click during a fade out thus finds
// the panel inactive and opens it again.
Tween SettingsPanel::FadeTo(bool shown) {
    isActive = shown;
    // Input is cut as soon as hiding starts, so the fading window takes no more clicks and lets
    // them through to what lies behind it.
    selfGroup->SetInteractable(shown);
    selfGroup->SetBlocksRaycasts(shown);
    // A fade still running the other way would compete for the same alpha.
    Tweens::Kill(*selfGroup);
    return Tweens::Fade(*selfGroup, shown ? 1 : 0, fadeTime).RealTime();
}

void SettingsButtonPanel::Describe(Schema<SettingsButtonPanel>& schema) {
    schema.Base<BasePanel>();
    schema.Field("settings", &SettingsButtonPanel::settings);
    schema.Operation("Click", &SettingsButtonPanel::Click);
}

void SettingsButtonPanel::Click() {
    settings->IsActive() ? settings->Hide() : settings->Activate();
}

void HelpButton::Describe(Schema<HelpButton>& schema) {
    schema.Operation("OnHelp", &HelpButton::OnHelp);
}

void HelpButton::OnHelp() {
    Orvane::OpenSupportPage();
}

}  // namespace game
