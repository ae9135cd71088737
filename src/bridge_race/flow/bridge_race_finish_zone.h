#pragma once

#include "foundation/levels/in_game_controller_base.h"

namespace engine {
class CharacterController;
}

namespace game {

class SoundEventConfig;

/// The trigger behind the last bridge. The first racer in it ends the race, and all take their places on the podium.
class BridgeRaceFinishZone : public Component {
public:
    static void Describe(Schema<BridgeRaceFinishZone>& schema);

    /// Where racers run to.
    SceneObject& DestinationTransform() const {
        return victoryPedestals.empty() ? Object() : *victoryPedestals.front();
    }
    /// Whether no bot came first.
    bool IsPlayerWin() const { return isPlayerWin; }

    static void PlaceToPedestal(CharacterController& racer, const SceneObject& pedestal, int place);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnChangeInGameState(GameState state);

    Routine HoldCeremony();
    /// The winner, the player, and then the others in the scene's order.
    std::vector<Ref<CharacterController>> Ranking() const;
    void FillPodium();

    std::vector<Ref<SceneObject>> victoryPedestals;  ///< The winner's first.
    Ref<SceneObject> finishCamera;
    const SoundEventConfig* ceremonySound = nullptr;

    Ref<InGameControllerBase> inGameController;
    Ref<CharacterController> victoriousController;
    bool isPlayerWin = true;
};

}  // namespace game
