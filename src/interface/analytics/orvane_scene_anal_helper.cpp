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

std::string QuestTag(std::string_view questName) {
    return fmt::format("{:03}_{}", LevelIndex(), questName);
}

}  // namespace

REGISTER_TYPE(OrvaneSceneAnalHelper);

void OrvaneSceneAnalHelper::OnCreate() {
    BrenvikExtensions::GetOrAddComponent<OrvaneTutorAnalHelper>(Object());
}

void OrvaneSceneAnalHelper::OnStart() {
    const Ref<InGameControllerBase> level = FindComponent<InGameControllerBase>();
    if (!level) return;
    level->OnChangeInGameState.Subscribe(this, &OrvaneSceneAnalHelper::OnChangeInGameState);
    OnChangeInGameState(level->GameState());
}

void OrvaneSceneAnalHelper::OnLateUpdate() {
    Stage& stage = PerRuntime<Stage>();
    if (!stage.isStarted) return;
    stage.currentGameTime += Time::RealDelta();
    timeToNextGameTimeSave -= Time::RealDelta();
    if (timeToNextGameTimeSave > 0) return;
    timeToNextGameTimeSave = TIME_SAVE_DELAY;
    Prefs::SetFloat(kPlayTimeKey, stage.currentGameTime);
    Prefs::Flush();
}

void OrvaneSceneAnalHelper::OnChangeInGameState(GameState state) {
    // The finish stores the level's completion in the same write as this state, and analytics waits for that write.
    if (state == GameState::Finished) return SendLevelCompleted();
    SendLevelStarted();
}

void OrvaneSceneAnalHelper::SendLevelStarted() {
    Stage& stage = PerRuntime<Stage>();
    if (stage.isStarted) return;
    stage.isStarted = true;
    stage.currentIndex = TruncateToInt(LevelIndex() + 1.0);

    if (Prefs::HasKey(kPlayTimeLevelKey) && Prefs::GetString(kPlayTimeLevelKey) == LevelAssetName()) {
        stage.currentGameTime = Prefs::GetFloat(kPlayTimeKey, stage.currentGameTime);
    } else {
        stage.currentGameTime = 0;
        Prefs::SetString(kPlayTimeLevelKey, LevelAssetName());
        Prefs::SetFloat(kPlayTimeKey, 0);
        Prefs::Flush();
    }
    Orvane::trackEvent("stage_started", stage.currentIndex, 0, GetLevelName());
}

void OrvaneSceneAnalHelper::SendLevelCompleted() {
    Stage& stage = PerRuntime<Stage>();
    if (!std::exchange(stage.isStarted, false)) return;
    Prefs::DeleteKey(kPlayTimeKey);
    Prefs::DeleteKey(kPlayTimeLevelKey);
    Prefs::Flush();
    Orvane::trackEvent("stage_completed", stage.currentIndex, RoundToInt(stage.currentGameTime), GetLevelName());
}

std::string OrvaneSceneAnalHelper::GetLevelName() {
    const std::string name = LevelAssetName();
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
    if (Prefs::GetString(kLastQuestKey) == tag) return;
    const int number = TruncateToInt(Prefs::GetInt(kQuestCounterKey) + 1.0);
    Prefs::SetString(kLastQuestKey, tag);
    Prefs::SetInt(kQuestCounterKey, number);
    Prefs::Flush();
    Orvane::trackLevelStarted(tag, number);
}

void OrvaneSceneAnalHelper::QuestComplete(std::string_view questName) {
    Orvane::trackLevelCompleted(QuestTag(questName), Prefs::GetInt(kQuestCounterKey), 0);
}

}  // namespace game
