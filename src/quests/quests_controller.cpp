/*
 * Generates the quest chains, restores their saved state and moves a cursor through them to pick
 * the active quest. InitializeQuests does the first two once; afterwards the quests report through
 * events, which pay rewards, mark changes for the periodic save or pass over a quest that is out
 * of reach. HandleCompleted does not move the cursor itself: that takes a call to GoToNextQuest.
 * The guidance and camera methods find their way to a target through zonesSearcher.
 */
#include "quests/quests_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/utilities/action_extensions.h"
#include "interface/currency/money_info_block.h"
#include "interface/hud/game_ui_controller.h"
#include "quests/companions/quests_anal_controller.h"
#include "quests/companions/quests_buildings_lock_controller.h"
#include "quests/companions/quests_save_load_controller.h"
#include "quests/guidance/destination_arrow.h"
#include "quests/guidance/destination_arrow_remote_data_controller.h"
#include "world/landscape/landscape_zones_anchor_searcher.h"

namespace game {

namespace {

constexpr float kSaveInterval = 3;  ///< Real seconds.
constexpr float kLookStep = 0.06f;  ///< Game seconds between two checks for a touch.

}  // namespace

REGISTER_TYPE(QuestsController);

void QuestsController::Describe(Schema<QuestsController>& schema) {
    schema.Field("arrow", &QuestsController::arrow).Required();
    schema.Field("questTargetCamera", &QuestsController::questTargetCamera).Required();
    schema.Field("lockOnTargetTime", &QuestsController::lockOnTargetTime);
    schema.Field("questsGenerator", &QuestsController::questsGenerator).Required();
}

QuestsController::QuestsController() = default;
QuestsController::~QuestsController() = default;

void QuestsController::OnEnable() {
    saveRoutine = StartRoutine(SaveChanges());
}

void QuestsController::OnStart() {
    questsBuildingsLockController = std::make_unique<QuestsBuildingsLockController>(*this);
    questsGenerator.Initialize();
    saveLoadController = std::make_unique<QuestsSaveLoadController>(*this);
    questsAnalController = std::make_unique<QuestsAnalController>(*this);
    zonesSearcher = std::make_unique<LandscapeZonesAnchorSearcher>();
    restoring = StartRoutine(InitializeQuests());
}

void QuestsController::OnDisable() {
    saveRoutine.Stop();
}

void QuestsController::OnDestroy() {
    for (const Ref<BaseQuest>& quest : allQuests) quest->SetIsActive(false);
}

Routine QuestsController::InitializeQuests() {
    // Until the rest of the scene has started and loaded its saves.
    co_await NextFrame();
    co_await EndOfFrame();
    co_await NextFrame();

    questChains = questsGenerator.GenerateAllQuests();
    for (const QuestsChain& chain : questChains)
        allQuests.insert(allQuests.end(), chain.Quests.begin(), chain.Quests.end());
    saveLoadController->LoadRewardPrice();
    // Loading comes before Adopt subscribes, so restored values neither count as new completions
    // nor mark the state for saving. That is why completed quests are searched for unpaid rewards
    // below.
    saveLoadController->LoadThisQuests();
    for (const Ref<BaseQuest>& quest : allQuests) Adopt(*quest);
    // Stored as complete but not as paid: the last run ended in between.
    for (const Ref<BaseQuest>& quest : allQuests) {
        if (quest->IsCompleted()) PayReward(*quest);
    }
    isRestored = true;

    ActionExtensions::SafeInvoke(OnQuestChainsChanged);
    ActionExtensions::SafeInvoke(OnActiveQuestChanged);
    GoToNextQuest();
    // Comes last because a quest may complete here, as one for an upgrade already bought does, and
    // by now the handlers are subscribed and the cursor is set.
    for (const Ref<BaseQuest>& quest : allQuests) quest->OnAllQuestsInitialized();
}

void QuestsController::Adopt(BaseQuest& quest) {
    quest.SetCompletitionReward(saveLoadController->CompletitionReward());
    // A quest that completes during this call is not yet heard by HandleCompleted; the payment
    // loop in InitializeQuests picks it up.
    if (quest.Config().WorkInBackground) quest.SetIsActive(true);
    quest.OnCompleted.Subscribe(this, &QuestsController::HandleCompleted);
    quest.OnOutOfReach.Subscribe(this, &QuestsController::PassOver);
    quest.OnRewardTaken.Subscribe(this, &QuestsController::MarkForSave);
    quest.OnChangeCurrentValue.Subscribe(this, &QuestsController::MarkForSave);
}

void QuestsController::HandleCompleted(BaseQuest& quest) {
    quest.FinishDependentQuests(ActiveQuest().Get());
    PayReward(quest);
    OnQuestCompleted.Invoke(quest);
    MarkForSave();
}

// At once, and not when a row has shown it: the row may be hidden, or the level finished, before it gets there.
void QuestsController::PayReward(BaseQuest& quest) {
    if (quest.IsRewardTaken()) return;
    // Lives to the end of the method, so the paid mark and the money fall into the same batch.
    const Prefs::Batch gemsAndRecord;
    quest.MarkAsRewardPaid();
    saveLoadController->SaveQuests();
    // The counter climbs as the row's gems land.
    const Ref<GameUIController> screen = GameUIController::Instance();
    if (const Ref<MoneyInfoBlock> counter = screen ? screen->MoneyBlock() : nullptr;
        counter && counter->IsActiveAndEnabled())
        counter->IgnoreMoneyChange();
    Game::PlayerMoneyController().AddMoney(quest.CompletionReward(), "quests", true);
}

// Or it would hold up the level: the construction takes nothing that only later quests ask for.
void QuestsController::PassOver(BaseQuest& quest) {
    // A quest that is not active needs no step now; NeedSkipOnShow is asked when its turn comes.
    if (ActiveQuest() != &quest) return;
    // GoToNextQuest turns only to the new quest, so the old one has to let go of the arrow first.
    quest.StopWorkWithArrow();
    GoToNextQuest();
}

Routine QuestsController::SaveChanges() {
    while (true) {
        // Real time, so saving goes on while game time is slowed or stopped.
        co_await RealSeconds(kSaveInterval);
        co_await EndOfFrame();
        // The flag is cleared before the save, so many changes make one write, and a change made
        // during it waits for the next round.
        if (std::exchange(needSave, false)) saveLoadController->SaveQuests();
    }
}

Ref<BaseQuest> QuestsController::ActiveQuest() const {
    if (AllQuestsDone() || currentQuestId < 0) return nullptr;
    return questChains[currentChainId].Quests[currentQuestId];
}

int QuestsController::GetActiveQuestIndex() const {
    const auto found = std::ranges::find(allQuests, ActiveQuest());
    return found == allQuests.end() ? -1 : static_cast<int>(found - allQuests.begin());
}

// Steps at least once, so a call leaves the current quest even when it is unfinished. A quest that
// is paid is passed by only when it has no reward left to show; otherwise the cursor stops there
// so that its row can still appear.
void QuestsController::GoToNextQuest() {
    if (AllQuestsDone()) return;
    Ref<BaseQuest> quest;
    do {
        StepCursor();
        quest = ActiveQuest();
    } while (quest && ((quest->IsRewardTaken() && !quest->HasRewardToShow()) || quest->IsAdditiveCompleted() ||
                       quest->NeedSkipOnShow()));

    if (quest) {
        quest->SetIsActive(true);
        if (Game::DestinationArrowRemoteDataController().AbleShowArrow(GetActiveQuestIndex())) {
            arrow->SetQuest(*quest);
        } else {
            arrow->Deactivate();
        }
    }
    // Also raised when the end is reached, so listeners learn that there is no active quest.
    OnActiveQuestChanged.Invoke();
}

void QuestsController::StepCursor() {
    // In a chain of 3, index 2 becomes 3 and the cursor goes to index 0 of the next chain.
    // ActiveQuest reads that entry without a size check, so chains must not be empty.
    if (++currentQuestId < std::ssize(questChains[currentChainId].Quests)) return;
    ++currentChainId;
    currentQuestId = 0;
}

Ref<SceneObject> QuestsController::GuidanceTarget() const {
    const Ref<BaseQuest> quest = ActiveQuest();
    const std::optional<QuestStep> step = quest && !quest->IsCompleted() ? quest->FindNextStep() : std::nullopt;
    return step ? WayTo(step->target) : nullptr;
}

Ref<SceneObject> QuestsController::WayTo(const CollectResourceQuestResult& target) const {
    return zonesSearcher->GetClosestTransformToPlayer(target.Transform, target.ZoneConfig);
}

void QuestsController::LookOnQuestTarget() {
    const Ref<BaseQuest> quest = ActiveQuest();
    if (const auto target = quest ? quest->GetQuestTarget() : std::nullopt) LookOnSpecificTarget(*target);
}

void QuestsController::LookOnSpecificTarget(const CollectResourceQuestResult& target) {
    // Two looks would otherwise move the same camera.
    lookOnTargetRoutine.Stop();
    lookOnTargetRoutine = StartRoutine(LookAt(WayTo(target)));
}

Routine QuestsController::LookAt(Ref<SceneObject> target) {
    questTargetCamera->Object().SetPosition(target->Position());
    questTargetCamera->SetLookAt(target);
    questTargetCamera->SetFollow(target);
    questTargetCamera->Object().SetActive(true);
    // A time of 1 gives 17 waits, about 1.02 seconds, since the last step may run past the end. A
    // held pointer is first noticed after one step.
    for (float left = lockOnTargetTime; left > 0; left -= kLookStep) {
        co_await Seconds(kLookStep);
        if (Input::IsPointerHeld()) break;
    }
    questTargetCamera->Object().SetActive(false);
}

}  // namespace game
