/*
 * Cycles through the listed players on a key press, giving the current one the user's controls and
 * making it the camera's target. It disables itself on creation unless the configuration asks for
 * the debug panel.
 */
#include "bridge_race/flow/bridge_debug_helper.h"

#include "characters/movement/player_movement.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "foundation/game.h"
#include "foundation/game_config.h"

namespace game {

REGISTER_TYPE(BridgeDebugHelper);

void BridgeDebugHelper::Describe(Schema<BridgeDebugHelper>& schema) {
    schema.Field("cam", &BridgeDebugHelper::cam).Required();
    schema.Field("players", &BridgeDebugHelper::players);
}

void BridgeDebugHelper::OnCreate() {
    SetEnabled(Game::GameConfig().UseDebugPanel());
}

void BridgeDebugHelper::OnUpdate() {
    if (players.empty() || !Input::WasKeyPressed('c')) return;
    // Wraps around: with 3 players the index runs 0, 1, 2, 0, so the first press picks the second
    // player.
    current = (current + 1) % players.size();
    for (size_t i = 0; i < players.size(); ++i) players[i]->SetApplyUserControls(i == current);
    cam->SetFollow(players[current]->Object());
    cam->SetLookAt(players[current]->Object());
}

}  // namespace game
