/*
 * Brings up the game's services in order: the local SDK gets its remote keys and is installed
 * before the app layer and the game start on it.
 */
#include "app/boot/boot.h"

#include "engine/scene/scenes.h"
#include "foundation/game.h"
#include "foundation/game_config.h"
#include "foundation/levels/levels_controller.h"
#include "interface/sdk/orvane_app.h"
#include "services/local/local_sdk.h"

namespace app {

using namespace game;

void Boot(const BootOptions& options) {
    services::LocalSdk& sdk = PerRuntime<services::LocalSdk>();
    sdk.SetRemoteConfig(options.remoteConfig ? *options.remoteConfig : Assets::Document("remote_config.json"));
    services::InstallSdk(sdk);

    if (options.devTools) GameConfig::ForceDebugPanel();
    OrvaneApp::init();
    try {
        // A dead reference at this point means broken content, so it is reported as a content
        // error that keeps the original message.
        Game::Init();
    } catch (const DeadReference& missing) {
        throw ContentError(fmt::format("the content is too broken to start on ({})", missing.what()));
    }
}

void Launch() {
    Scenes::Load(std::string(LevelsController::kBootScene));
}

void SkipBootScene() {
    Game::OnOrvaneInitialized();
}

}  // namespace app
