/*
 * Follows one level from start to completion and passes the results to `Orvane`. Changes of the
 * game state open and close a `Stage` that is shared by all scenes, while the late update adds
 * real time to it and saves it regularly. The saved time is stored with the level's asset name, so
 * an interrupted level can resume its clock after a relaunch. Quests keep their own stored tag and
 * running number, and the remaining methods forward their values directly.
 */
#include "interface/analytics/orvane_scene_anal_helper.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/utilities/component_extensions.h"
#include "interface/analytics/orvane_tutor_anal_helper.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

constexpr std::string_view kPlayTimeKey = "PP_Agt";
constexpr std::string_view kPlayTimeLevelKey = "PP_AgtLv";
constexpr std::string_view kLastQuestKey = "PP_Aqnam";
constexpr std::string_view kQuestCounterKey = "PP_Aqindx";

/// The level whose start was sent. It outlives scenes: a restart or a visit to the map is not a new start.
struct Stage {
    bool isStarted = false;
    int currentIndex = 0;       ///< Counted from 1.
    float currentGameTime = 0;  ///< Real seconds.
};

int LevelIndex() {
    return Game::PlayerData().CurrentLevelIndex();
}

std::string LevelAssetName() {
    const LevelInfo* level = Game::LevelsController().Current();
    return level ? level->Name() : std::string();
}

// The level index is padded to three digits: index 4 and quest "wood" give "004_wood". The same
// quest on another level thus has a different tag.
std::string QuestTag(std::string_view questName) {
    return fmt::format("{:03}_{}", LevelIndex(), questName);
}

}  // namespace

REGISTER_TYPE(OrvaneSceneAnalHelper);

void OrvaneSceneAnalHelper::OnCreate() {
    // The tutorial helper is attached from here, so a scene needs only this component to have
    // both. One that is already on the object is reused.
    BrenvikExtensions::GetOrAddComponent<OrvaneTutorAnalHelper>(Object());
}

void OrvaneSceneAnalHelper::OnStart() {
    const Ref<InGameControllerBase> level = FindComponent<InGameControllerBase>();
    if (!level) return;
    level->OnChangeInGameState.Subscribe(this, &OrvaneSceneAnalHelper::OnChangeInGameState);
    // The level may have entered its state before this subscription, so the current state is
    // handled as if it had just been announced.
    OnChangeInGameState(level->GameState());
}

void OrvaneSceneAnalHelper::OnLateUpdate() {
    Stage& stage = PerRuntime<Stage>();
    // Time counts only between a start and its completion, so nothing is written back after
    // `TakeCompletion` has deleted the keys.
    if (!stage.isStarted) return;
    stage.currentGameTime += Time::RealDelta();
    timeToNextGameTimeSave -= Time::RealDelta();
    if (timeToNextGameTimeSave > 0) return;
    // Saving every two seconds rather than every frame limits the disk writes. A sudden exit loses
    // roughly the last two seconds of play time.
    timeToNextGameTimeSave = TIME_SAVE_DELAY;
    Prefs::SetFloat(kPlayTimeKey, stage.currentGameTime);
    Prefs::Flush();
}

void OrvaneSceneAnalHelper::OnChangeInGameState(GameState state) {
    // Every state other than `Finished` leads here, and the `isStarted` check in
    // `SendLevelStarted` makes the repeated calls harmless.
    if (state != GameState::Finished) return SendLevelStarted();
    // Sent at the end of the frame, after the reports of what the finish pays in its store write.
    if (std::optional<Completion> completion = TakeCompletion()) StartRoutine(TrackAtTheEndOfTheFrame(*completion));
}

Routine OrvaneSceneAnalHelper::TrackAtTheEndOfTheFrame(Completion completion) {
    co_await EndOfFrame();
    Track(completion);
}

void OrvaneSceneAnalHelper::SendLevelStarted() {
    Stage& stage = PerRuntime<Stage>();
    if (stage.isStarted) return;
    stage.isStarted = true;
    // The first level has index 0 and is reported as 1.
    stage.currentIndex = TruncateToInt(LevelIndex() + 1.0);

    // The saved time is taken up only if it belongs to this level. With 40 seconds stored for
    // another level, the clock starts from 0.
    if (Prefs::HasKey(kPlayTimeLevelKey) && Prefs::GetString(kPlayTimeLevelKey) == LevelAssetName()) {
        stage.currentGameTime = Prefs::GetFloat(kPlayTimeKey, stage.currentGameTime);
    } else {
        stage.currentGameTime = 0;
        // The name is stored along with a zero time, so an exit before the first periodic save
        // still leaves a matching pair.
        Prefs::SetString(kPlayTimeLevelKey, LevelAssetName());
        Prefs::SetFloat(kPlayTimeKey, 0);
        Prefs::Flush();
    }
    Orvane::trackEvent("stage_started", stage.currentIndex, 0, GetLevelName());
}

void OrvaneSceneAnalHelper::SendLevelCompleted() {
    if (const std::optional<Completion> completion = TakeCompletion()) Track(*completion);
}

std::optional<OrvaneSceneAnalHelper::Completion> OrvaneSceneAnalHelper::TakeCompletion() {
    Stage& stage = PerRuntime<Stage>();
    // Reading and clearing the flag in one step means that a second call for the same level
    // returns nothing, whether it comes from `SendLevelCompleted` or from the state change.
    if (!std::exchange(stage.isStarted, false)) return std::nullopt;
    // Without this, a replay of the same level would match the stored name and continue from the
    // old time.
    Prefs::DeleteKey(kPlayTimeKey);
    Prefs::DeleteKey(kPlayTimeLevelKey);
    Prefs::Flush();
    return Completion{stage.currentIndex, RoundToInt(stage.currentGameTime), GetLevelName()};
}

void OrvaneSceneAnalHelper::Track(const Completion& completion) {
    Orvane::trackEvent("stage_completed", completion.index, completion.seconds, completion.levelName);
}

std::string OrvaneSceneAnalHelper::GetLevelName() {
    const std::string name = LevelAssetName();
    // The index here counts from 0, unlike `Stage::currentIndex`: the first level gives "0_" and
    // its name. The active scene's name stands in when there is no current level or its name is
    // empty.
    return fmt::format("{}_{}", LevelIndex(), name.empty() ? Scenes::ActiveName() : name);
}

void OrvaneSceneAnalHelper::SoftIncome(int amount, int total, std::string_view place) {
    Orvane::trackSoftIncome(amount, total, place);
}

void OrvaneSceneAnalHelper::SoftOutcome(int amount, int total, std::string_view place) {
    Orvane::trackSoftOutcome(amount, total, place);
}

void OrvaneSceneAnalHelper::UpgradeEvent(std::string_view upgradeType, int level) {
    Orvane::trackEvent("UserUpgrade", level, LevelIndex(), upgradeType);
}

void OrvaneSceneAnalHelper::TrackRewardedOffer(std::string_view placement) {
    Orvane::trackRewardedOffer(placement);
}

void OrvaneSceneAnalHelper::QuestStart(std::string_view questName) {
    const std::string tag = QuestTag(questName);
    // Only the latest tag is remembered. Starting A, A, B, A reports three starts, numbered 1, 2
    // and 3 on a fresh installation.
    if (Prefs::GetString(kLastQuestKey) == tag) return;
    const int number = TruncateToInt(Prefs::GetInt(kQuestCounterKey) + 1.0);
    Prefs::SetString(kLastQuestKey, tag);
    Prefs::SetInt(kQuestCounterKey, number);
    Prefs::Flush();
    Orvane::trackLevelStarted(tag, number);
}

void OrvaneSceneAnalHelper::QuestComplete(std::string_view questName) {
    // Uses the number given to the most recent start, so a completion has to be reported before
    // the next quest starts if the two are to match.
    Orvane::trackLevelCompleted(QuestTag(questName), Prefs::GetInt(kQuestCounterKey), 0);
}

}  // namespace game
