#pragma once

#include "foundation/levels/game_state.h"
#include "foundation/prelude.h"

namespace game {

/// The state machine of a level: preparing, playing, finished. Every level scene holds exactly one.
class InGameControllerBase : public Component {
public:
    game::GameState GameState() const { return gameState; }

    /// Each kind of level finishes in its own way; the base throws.
    virtual void FinishLevel();

    /// With the new state, which `GameState` already gives. The first state is not announced.
    Event<game::GameState> OnChangeInGameState;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// Plays the scene's intro, when it has one, and then starts the game.
    virtual void PrepareGame();
    virtual void StartGame();
    void SetInGameState(game::GameState newState);

private:
    game::GameState gameState = game::GameState::PrepareGame;
};

}  // namespace game
