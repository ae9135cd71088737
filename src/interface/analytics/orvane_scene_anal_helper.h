#pragma once

#include "foundation/levels/game_state.h"
#include "foundation/prelude.h"

namespace game {

/// Reports the start and end of its scene's level with the time played, and everything else that analytics counts.
class OrvaneSceneAnalHelper : public Component {
public:
    /// Sent once until the next completion. The play time of an interrupted level carries on.
    static void SendLevelStarted();
    static void SendLevelCompleted();
    static std::string GetLevelName();

    /// `total` is the balance before the change.
    static void SoftIncome(int amount, int total, std::string_view place);
    static void SoftOutcome(int amount, int total, std::string_view place);
    static void UpgradeEvent(std::string_view upgradeType, int level);
    /// A rewarded offer has come into view.
    static void TrackRewardedOffer(std::string_view placement);
    /// Starting the same quest twice in a row is reported once.
    static void QuestStart(std::string_view questName);
    static void QuestComplete(std::string_view questName);

private:
    static constexpr float TIME_SAVE_DELAY = 2;  ///< Real seconds.

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void OnChangeInGameState(GameState state);

    /// What the end of a level reports, as it was when the level completed.
    struct Completion {
        int index = 0;  ///< Counted from 1.
        int seconds = 0;
        std::string levelName;
    };
    /// Ends the started level; none when none was started.
    static std::optional<Completion> TakeCompletion();
    static void Track(const Completion& completion);
    Routine TrackAtTheEndOfTheFrame(Completion completion);

    float timeToNextGameTimeSave = TIME_SAVE_DELAY;
};

}  // namespace game
