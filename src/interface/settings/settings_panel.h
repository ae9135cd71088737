#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "interface/panels/base_panel.h"

namespace game {

class SettingsBlock;

/// The window with the switches and the privacy links. It fades in real time.
class SettingsPanel : public Component {
public:
    static void Describe(Schema<SettingsPanel>& schema);

    bool IsActive() const { return isActive; }
    void Activate();
    void Hide();
    void OpenPrivacyPolicy();
    void OnClickRevokeGdprConsent();

private:
    Tween FadeTo(bool shown);

    Ref<SettingsBlock> settingsBlock;
    Ref<CanvasGroup> selfGroup;
    float fadeTime = 0.3f;
    Ref<SceneObject> settingsButtonTransform;
    Ref<SceneObject> originSettingsButtonTransform;  ///< The button's home.

    bool isActive = false;
};

/// The button that opens and closes the settings. It is always on the screen.
class SettingsButtonPanel : public BasePanel {
public:
    static void Describe(Schema<SettingsButtonPanel>& schema);

    void Show() override {}
    void Hide() override {}
    void Click();

private:
    Ref<SettingsPanel> settings;
};

/// Opens the support page.
class HelpButton : public Component {
public:
    static void Describe(Schema<HelpButton>& schema);

    void OnHelp();
};

}  // namespace game
