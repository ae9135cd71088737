/*
 * Follows the fill of the trash merchant's line and ends with the exchange. The merchant's events
 * drive the progress, while changes in the backpack drive the arrow: each one runs Guide, and
 * StepFor decides between the trader and the nearest block to mine. hasLoad carries that decision
 * from one call to the next.
 */
#include "quests/kinds/recycle_trash_quest.h"

#include "interface/sdk/orvane.h"
#include "quests/generation/trader_quest_configs.h"
#include "world/merchants/trash_merchant_controller.h"
#include "world/mining/mining_controller.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"

namespace game {

RecycleTrashQuest::RecycleTrashQuest(const RecycleTrashQuestConfig& config, const QuestGenerationData& data,
                                     TrashMerchantController& merchant)
    : BaseQuest(config, data),
      trashConfig(&config),
      merchant(merchant),
      backPackController(data.Level->PlayerBackPack) {
    destinationValue = merchant.FullLineValue();
}

std::string RecycleTrashQuest::GetDescription() const {
    return Orvane::getLocalizedString(GlobalConstants::Localize::SELL_ANY);
}

const Sprite* RecycleTrashQuest::GetQuestIcon() const {
    return trashConfig->Icon;
}

std::optional<CollectResourceQuestResult> RecycleTrashQuest::GetQuestTarget() {
    return CollectResourceQuestResult::At(merchant->Object());
}

void RecycleTrashQuest::StartListen() {
    if (!merchant) return;
    // An exchange completes the quest whatever value was last reported.
    merchant->OnExchangedResources.Subscribe(this, &BaseQuest::FinishImmideatelly);
    merchant->OnValueSetted.Subscribe(this, [this](int value) {
        // A line that has started over reports lower values; after 8, a 0 is ignored.
        if (value >= CurrentValue()) SetCurrentValue(value);
    });
    // Read again, so that the destination matches the line as it is when listening begins.
    destinationValue = merchant->FullLineValue();
    // The line starts over when it is full, which must not undo a quest that was saved as done.
    SetCurrentValue(IsCompleted() ? CurrentValue() : merchant->CurrentValue());
}

void RecycleTrashQuest::StopListen() {
    if (!merchant) return;
    merchant->OnExchangedResources.Unsubscribe(this);
    merchant->OnValueSetted.Unsubscribe(this);
}

void RecycleTrashQuest::StartWorkWithArrowUsual() {
    // The item that was just added or removed is the one to look for next.
    const auto guide = [this](Thing& thing) { Guide(thing.Config()); };
    backPackController->OnThingAdded.Subscribe(this, guide);
    backPackController->OnThingRemoved.Subscribe(this, guide);
}

void RecycleTrashQuest::StopWorkWithArrowUsual() {
    if (!backPackController) return;
    backPackController->OnThingAdded.Unsubscribe(this);
    backPackController->OnThingRemoved.Unsubscribe(this);
}

std::optional<QuestStep> RecycleTrashQuest::StepFor(const game::ThingConfig* thing) {
    const CollectResourceQuestResult trader = *GetQuestTarget();
    // With a setting of 5 and a line at 17 of 20, 3 items are enough.
    const int enough = std::min(trashConfig->ThingsToShowArrow, destinationValue - CurrentValue());
    // Once it leads to the trader it stays, or it would send the player away in the middle of the sale.
    hasLoad = backPackController->Count() >= (hasLoad ? 1 : enough);
    if (hasLoad) return QuestStep{trader};

    const Vec3 player = backPackController->Object().Position();
    const Ref<MiningController> miningController = FindComponent<MiningController>();
    const Ref<IMiningZone> zone = miningController ? miningController->FindClosest(thing, player) : nullptr;
    const NearestBlock block = zone ? zone->GetNearest(player, kAnyDistance) : NearestBlock{};
    if (!block.Successes) return std::nullopt;

    // A block gives only a position, and a step needs an object, so one anchor is created and then
    // moved. Steps returned earlier share it and move along.
    if (!anchorTransform) anchorTransform = SceneObject::Create("anchorTransform");
    anchorTransform->SetPosition(block.BlockPosition);
    return QuestStep{{anchorTransform, trader.ZoneConfig}};
}

void RecycleTrashQuest::Guide(const game::ThingConfig* thing) {
    // Without a step the arrow is left where it points.
    if (const std::optional<QuestStep> step = StepFor(thing)) PointArrowAt(step);
}

}  // namespace game
