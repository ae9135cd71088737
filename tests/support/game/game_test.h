#pragma once

#include "foundation/game.h"
#include "foundation/prelude.h"
#include "services/local/conditions.h"
#include "support/engine/runtime_test.h"

namespace engine {
class Button;
}

namespace game {

/// Runs the whole game without a screen, on the local services.
///
/// After every boot the game's services exist, on their defaults, and no frame has run. A test then sets remote keys or
/// conditions, and enters the game with `StartGame`, `PlayLevel`, `PlayScene` or `StartServices`.
/// Every remote key is empty unless the test sets it, and no rating popup comes unless it allows one.
class GameTest : public RuntimeTest {
protected:
    void OnBoot() override;

    /// `value` is the key's text as a server would send it, or a number for a switch. It holds over restarts.
    void SetRemote(std::string key, std::string value);
    void SetRemote(std::string key, int value);
    /// Replaces all keys with those of the shipped `remote_config.json`.
    void UseShippedRemoteConfig();
    /// Of this boot: makes the services slow, unavailable or failing.
    static services::Conditions& Conditions();

    /// As a player starts it: through the boot scene and the loading screen, into their level.
    void StartGame();
    /// Hands the remote keys to the game's services without loading any scene, once in a boot.
    void StartServices();
    /// Puts the player on a level of the lists, by asset name, and runs the first frame of its scene.
    void PlayLevel(std::string_view levelName);
    /// Runs the first frame of a scene of these objects: JSON as templates write it, separated by commas.
    /// Add {"InGameControllerBase": {}} for a level that is running and saves itself.
    void PlayScene(std::string_view objects);
    /// Steps until the loading screen has come and gone.
    void WaitForLoad();

    /// The button that a finger can reach now, by its bound operation or by its object's name; empty for none.
    static Ref<Button> FindButton(std::string_view name);
    /// Waits a moment for that button, and taps it.
    void Press(std::string_view name);

    /// Whether an ad, the store's sheet or the rating popup covers the game.
    static bool IsSheetOpen();
    /// Waits for an ad, sits through it and closes it.
    void WatchAd();
    /// Waits for an ad and closes it before its end.
    void SkipAd();
    /// Answers the store's sheet, and lets the store's answer arrive.
    void ConfirmPurchase();
    void CancelPurchase();

    /// The lines of `analytics.jsonl` for one event, oldest first.
    static std::vector<Json> AnalyticsEvents(std::string_view event);

    bool devTools = false;  ///< Of the next boot.

private:
    void SendRemoteKeys();

    Json remoteKeys{Json::Kind::Object};
    bool servicesStarted = false;
    int scenesWritten = 0;
};

}  // namespace game
