#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

/// The boot scene's one job: waits for the services SDK, then loads the player's level or the world map.
class GameStarter : public Component {
    static constexpr float kSettleSeconds = 0.1f;

    void OnStart() override { StartRoutine(Start()); }

    Routine Start() {
        while (!Orvane::isInitialized()) co_await NextFrame();
        Game::OnOrvaneInitialized();
        co_await RealSeconds(kSettleSeconds);

        Game::LoadingController().ShowImmediatelly();
        if (Orvane::gameConfig().startFromMetaScene != 0 && Game::PlayerData().CurrentLevelIndex() != 0) {
            Game::LevelsController().LoadMapMeta();
        } else {
            Game::LevelsController().LoadNext();
        }
    }
};

REGISTER_TYPE(GameStarter);

}  // namespace
}  // namespace game
