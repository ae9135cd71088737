#pragma once

#include "foundation/levels/in_game_controller_base.h"

namespace game {

class SoundEventConfig;

/// The level of a race: it starts on the first touch, and the finish zone ends it.
class InGameControllerBridge : public InGameControllerBase {
public:
    static void Describe(Schema<InGameControllerBridge>& schema);

    void FinishLevel() override { SetInGameState(GameState::Finished); }

private:
    void StartGame() override;
    Routine StartOnTouch();

    const SoundEventConfig* startSound = nullptr;
};

}  // namespace game
