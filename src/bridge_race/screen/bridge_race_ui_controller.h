/*
 * Gives a race its restart, death comment and tap-to-start panels; the last is shown from creation
 * and hidden once the state leaves PrepareGame.
 */
#pragma once

#include "bridge_race/screen/bridge_race_panels.h"
#include "interface/hud/game_ui_controller.h"

namespace game {

/// The screen of a race.
class BridgeRaceUIController : public GameUIController {
public:
    static void Describe(Schema<BridgeRaceUIController>& schema);

    Ref<BridgeRaceRestartPanel> RestartPanel() const { return restartPanel; }
    // The type needs game:: because the method of the same name hides it.
    Ref<game::BridgeDeathCommentPanel> BridgeDeathCommentPanel() const { return bridgeDeathCommentPanel; }

private:
    void OnCreate() override;
    void OnChangeInGameState(GameState state) override;

    Ref<BridgeRaceRestartPanel> restartPanel;
    Ref<game::BridgeDeathCommentPanel> bridgeDeathCommentPanel;
    Ref<SceneObject> tapToStartPanel;
};

}  // namespace game
