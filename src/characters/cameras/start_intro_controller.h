#pragma once

#include "foundation/prelude.h"

namespace engine {
class SequencePlayer;
}

namespace game {

/// Plays the level's intro before the game starts, until the player has once seen nearly all of one.
class StartIntroController : public Component {
public:
    static void Describe(Schema<StartIntroController>& schema);

    /// Calls back when the intro has ended, or at once when there is none to play.
    void StartIntro(Callback<> finishCallback);

private:
    Routine PlayIntro(Callback<> finishCallback);

    Ref<SequencePlayer> introSequence;
};

}  // namespace game
