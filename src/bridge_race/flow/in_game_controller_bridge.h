#pragma once

#include "foundation/levels/in_game_controller_base.h"

namespace game {

class SoundEventConfig;

/// The level of a race: it starts on the first touch, and the finish zone ends it.
class InGameControllerBridge : public InGameControllerBase {
public:
    static void Describe(Schema<InGameControllerBridge>& schema);

    /// Completes the race and pays its reward in the same store write as the state.
    void FinishLevel() override;

private:
    void StartGame() override;
    Routine StartOnTouch();

    const SoundEventConfig* startSound = nullptr;
};

}  // namespace game
