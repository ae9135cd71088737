/*
 * Plays a building level as a person would, through presses and steering alone. `Play` takes one
 * decision per call: an open upgrades panel goes first, then an errand such as emptying the
 * backpack or shopping, and otherwise the active quest. Errands and quests both lead to a place to
 * walk to, which `walker` turns into input. The decisions share a few stamps of game time, above
 * all `lastExchangeTime`, the last change in the backpack's count, by which the driver notices
 * that it is getting nowhere and tries bolder moves.
 */
#include "playtest/drivers/building_driver.h"

#include "characters/movement/player_movement.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "characters/upgrades/user_unit.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller.h"
#include "foundation/player/player_money_controller.h"
#include "interface/upgrades/upgrade_component.h"
#include "interface/upgrades/upgrade_panel_component.h"
#include "quests/kinds/upgrade_characteristics_quest.h"
#include "quests/quests_controller.h"
#include "world/merchants/merchant_controller.h"
#include "world/merchants/recycler.h"
#include "world/merchants/trash_merchant_controller.h"
#include "world/mining/mining_controller.h"
#include "world/mining/mining_unit.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"

namespace playtest {
namespace {

// Game seconds.
constexpr float kReactionTime = 0.2f;
constexpr float kPatienceWhenFull = 20;
constexpr float kPatienceWhenIdle = 1.5f;
constexpr float kStepTime = 0.15f;
constexpr float kLongestErrand = 40;
constexpr float kTimeBetweenPurchases = 75;

constexpr float kNearEnoughToMine = 4;
constexpr float kBoldestStep = 4;  // In ordinary steps.

/// The nearest object with such a component that the player can walk to.
template <class T>
Ref<SceneObject> NearestReachable(Vec3 from, const Walker& walker) {
    std::vector<Ref<T>> places = FindComponents<T>();
    // Unreachable ones go first, so a far place with a way to it wins over a near one without.
    std::erase_if(places, [&](const Ref<T>& place) { return !walker.CanReach(place->Object().Position()); });
    if (places.empty()) return nullptr;
    return (*std::ranges::min_element(places, {}, [&](auto& it) { return Distance(it->Object().Position(), from); }))
        ->Object();
}

std::string Describe(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

}  // namespace

// The level must be loaded by then: the player's unit is used at once, and the backpack is looked
// up through its movement component.
BuildingDriver::BuildingDriver()
    : player(FindComponent<UserUnit>()->GetComponent<PlayerMovement>()),
      backPack(player->GetComponent<BackPackController>()),
      quests(FindComponent<QuestsController>()),
      walker(player) {}

void BuildingDriver::Play(Hands& hands) {
    if (UseUpgradesPanel(hands)) return;
    if (FindComponent<InGameControllerBase>()->GameState() != GameState::InGame) return hands.Rest();

    // `exchange` hands back the count of the last call, so a gain or loss of things since then
    // restarts the patience clock.
    if (std::exchange(lastCount, backPack->Count()) != backPack->Count()) lastExchangeTime = Time::Now();
    if (player->HasInput()) lastWalkTime = Time::Now();
    ChooseErrand();
    if (errand == Errand::FollowQuest) return FollowQuest(hands);
    walker.WalkTo(errandPlace->Position(), hands);
}

// Joins the signs of progress into one text, so that a change in any of them changes it.
std::string BuildingDriver::Progress() const {
    const Ref<BaseQuest> quest = quests->ActiveQuest();
    // Gems earned for an upgrade that it cannot afford get the level on too.
    const int gems = IsShortOfGems() ? Game::PlayerMoneyController().MoneyCount() : 0;
    return fmt::format("{} {} {} {}", quests->GetActiveQuestIndex(), quest ? quest->CurrentValue() : 0,
                       FindComponent<InGameController>()->MainConstruction()->Pattern()->FillRate(), gems);
}

std::string BuildingDriver::Situation() const {
    const Ref<BaseQuest> quest = quests->ActiveQuest();
    OrderedMap<std::string, int> carried;
    for (const ThingPtr& thing : backPack->MyThings()) ++carried[thing->Config()->Name()];
    std::string load;
    for (const auto& [name, count] : carried) load += fmt::format("{}{} {}", load.empty() ? "" : ", ", count, name);
    return fmt::format(
        "at {} carrying {}; {}; {}", Describe(player->Object().Position()), load.empty() ? "nothing" : load,
        quest ? fmt::format("quest {} at {}/{}", quest->QuestName(), quest->CurrentValue(), quest->DestinationValue())
              : "no quest",
        errand != Errand::FollowQuest ? "on the way to " + errandPlace->Path()
        : target                      ? "sent to " + Describe(*target)
                                      : "sent nowhere");
}

bool BuildingDriver::UseUpgradesPanel(Hands& hands) {
    const auto panel = FindComponent<UpgradePanelComponent>();
    if (!panel) return false;
    // The open panel is what the errand was for. The shopping time below is pushed on at each
    // call, so the pause runs from when the panel was last seen.
    if (errand == Errand::Shop) errand = Errand::FollowQuest;
    nextShoppingTime = Time::Now() + kTimeBetweenPurchases;

    // What a quest asks for comes first, and then the least advanced.
    const auto quest = quests->ActiveQuest().As<UpgradeCharacteristicsQuest>();
    const CharacterUpgradesController& upgrades = Game::CharacterUpgradesController();
    // Lower comes first: -1 sets the quest's upgrade before the others, and the stable sort leaves
    // equal levels in the panel's order.
    const auto rank = [&](const Ref<UpgradeComponent>& card) {
        const UpgradeType type = card->UpgradeType();
        return quest && quest->GetUpgradeType() == type ? -1 : upgrades.GetUpgrade(type)->Level();
    };
    std::vector<Ref<UpgradeComponent>> cards = panel->Object().GetComponentsInChildren<UpgradeComponent>();
    std::ranges::stable_sort(cards, {}, rank);
    for (const Ref<UpgradeComponent>& card : cards) {
        if (!upgrades.AbleUpgradeCharacteristics(card->UpgradeType(), true)) continue;
        if (hands.Press(card->MoneyButton())) return true;
    }
    return hands.Press(panel->Object().FindNearest("Close")->GetComponent<Button>());
}

void BuildingDriver::ChooseErrand() {
    if (errand != Errand::FollowQuest) {
        // Shopping has no test here: it ends in `UseUpgradesPanel` or, like a blocked way to the
        // recycler, at the deadline.
        const bool isDone = errand == Errand::EmptyBackpack && backPack->IsEmpty();
        if (isDone || Time::Now() > errandDeadline) errand = Errand::FollowQuest;
        return;
    }
    const Vec3 position = player->Object().Position();
    // While it earns gems, a full backpack is on its way to be sold.
    if (backPack->IsFull() && Time::Now() - lastExchangeTime > kPatienceWhenFull && !IsShortOfGems()) {
        StartErrand(Errand::EmptyBackpack, NearestReachable<Recycler>(position, walker));
        return;
    }
    // Has to come before the quest index is stored: a quest that began during the pause then still
    // counts as new afterwards. Each change of index gives one chance to shop.
    if (Time::Now() < nextShoppingTime) return;
    // Between two quests is the time to spend, but not the money that a quest of the level is going to ask for.
    if (std::exchange(lastShoppingQuest, quests->GetActiveQuestIndex()) == quests->GetActiveQuestIndex()) return;
    const auto isUpgradeToCome = [](const Ref<BaseQuest>& it) {
        return it.As<UpgradeCharacteristicsQuest>() && !it->IsCompleted();
    };
    if (Game::CharacterUpgradesController().AbleUpgradeAny() &&
        std::ranges::none_of(quests->AllQuests(), isUpgradeToCome)) {
        StartErrand(Errand::Shop, NearestReachable<MerchantController>(position, walker));
    }
}

void BuildingDriver::StartErrand(Errand newErrand, Ref<SceneObject> place) {
    // Set even when there is no place to go, so that a full backpack waits out its patience again
    // instead of searching at each call.
    lastExchangeTime = Time::Now();
    if (!place) return;
    errand = newErrand;
    errandPlace = place;
    errandDeadline = Time::Now() + kLongestErrand;
}

void BuildingDriver::FollowQuest(Hands& hands) {
    if (Time::Now() >= nextLookTime) {
        nextLookTime = Time::Now() + kReactionTime;
        if (IsShortOfGems()) {
            target = WayToGems();
        } else {
            const Ref<SceneObject> guidance = quests->GuidanceTarget();
            target = guidance ? std::optional(guidance->Position()) : std::nullopt;
        }
    }
    if (!target || IsMiningWhatIsWanted(*target) || IsExchanging()) return walker.Stand(hands);
    if (TrySomethingElse(hands)) return;

    // When the way ends and nothing happens, a person steps nearer, be it over the edge of a pit.
    const Vec3 offset = Flat(*target - player->Object().Position());
    // Walking and exchanging both count as being busy, so it takes 1.5 s without either.
    const bool isIdle = Time::Now() - std::max(lastWalkTime, lastExchangeTime) > kPatienceWhenIdle;
    if (isIdle && Length(offset) > 1 && Time::Now() >= stepUntil) {
        // Steps last 0.15 s until 20 s have passed since the last exchange, then grow: 0.3 s after
        // 40 s, and 0.6 s from 80 s on.
        const float boldness = std::clamp((Time::Now() - lastExchangeTime) / kPatienceWhenFull, 1.0f, kBoldestStep);
        stepUntil = Time::Now() + kStepTime * boldness;
    }
    // Steers straight at the target instead of along the walker's route, which may have ended
    // short of it.
    if (Time::Now() < stepUntil && !player->IsClimbing()) return hands.Steer(offset);
    walker.WalkTo(*target, hands);
}

// True when only the price stands between the player and the quest's upgrade: the check passes
// with `false` as its second argument and fails with `true`, which takes the money into account.
bool BuildingDriver::IsShortOfGems() const {
    const auto quest = quests->ActiveQuest().As<UpgradeCharacteristicsQuest>();
    if (!quest || quest->IsCompleted()) return false;
    const CharacterUpgradesController& upgrades = Game::CharacterUpgradesController();
    return upgrades.AbleUpgradeCharacteristics(quest->GetUpgradeType(), false) &&
           !upgrades.AbleUpgradeCharacteristics(quest->GetUpgradeType(), true);
}

std::optional<Vec3> BuildingDriver::WayToGems() {
    const Vec3 position = player->Object().Position();
    const Ref<SceneObject> recycler = NearestReachable<TrashMerchantController>(position, walker);
    if (!recycler) return std::nullopt;
    // Once under way with a load it sells all of it, as a person would.
    isSelling = backPack->IsFull() || (isSelling && !backPack->IsEmpty());
    if (isSelling) return recycler->Position();
    if (const Ref<MiningController> mining = FindComponent<MiningController>()) {
        for (const Ref<IMiningZone>& zone : mining->FindAll(nullptr, position, true)) {
            const NearestBlock block = zone->GetNearest(position, kAnyDistance);
            if (block.Successes && walker.CanReach(block.BlockPosition)) return block.BlockPosition;
        }
    }
    // With nothing to mine, what it carries is all that it can sell.
    return recycler->Position();
}

bool BuildingDriver::TrySomethingElse(Hands& hands) {
    constexpr float kPatience = 40, kPeriod = 8, kPause = 2, kStride = 0.4f;  // Game seconds.
    constexpr float kTurn = 110;                                              // Degrees.
    // Starts 40 s after the last exchange and repeats every 8 s: 2 s of rest, 0.4 s of a stride,
    // then ordinary walking. At 50 s, `overdue` is 10, `phase` is 2 and the turn is 110 degrees;
    // each period adds another 110, so the strides try new directions.
    const float overdue = Time::Now() - lastExchangeTime - kPatience;
    const float phase = std::fmod(overdue, kPeriod);
    if (overdue < 0 || phase > kPause + kStride || player->IsClimbing()) return false;
    phase < kPause ? hands.Rest() : hands.Steer(AngleAxis(kTurn * std::floor(overdue / kPeriod), kUp) * -kForward);
    return true;
}

bool BuildingDriver::IsExchanging() const {
    const bool isMining = player->GetComponent<MiningUnit>()->CurrentStage() == MiningUnit::MiningStage::Mining;
    // Standing still lets an exchange go on that changed the count within the last 0.2 s. Mining
    // is ruled out, as `IsMiningWhatIsWanted` judges that case.
    return !isMining && !player->HasInput() && Time::Now() - lastExchangeTime < kReactionTime;
}

bool BuildingDriver::IsMiningWhatIsWanted(Vec3 place) const {
    const bool isMining = player->GetComponent<MiningUnit>()->CurrentStage() == MiningUnit::MiningStage::Mining;
    // Turns false once the backpack is full, so the player does not stay standing at the block.
    return isMining && !backPack->IsFull() && Distance(place, player->Object().Position()) < kNearEnoughToMine;
}

}  // namespace playtest
