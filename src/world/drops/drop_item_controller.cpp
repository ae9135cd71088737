/*
 * Keeps the items that lie on the ground and hands them to the pick-up units that come near.
 * AddItem records a drop with the time from which it may be taken, and destroys the oldest ones
 * above the limit. OnUpdate then spins the drops and checks each unit's reach every frame. An item
 * in reach becomes money when a player unit takes one that has a price, and otherwise joins the
 * unit's things if there is room. Either way it leaves the list before it is handed on.
 */
#include "world/drops/drop_item_controller.h"

#include "foundation/game.h"
#include "foundation/game_config.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/sound/character_sounds_controller.h"
#include "interface/currency/money_info_block.h"
#include "world/drops/drop_item_config.h"
#include "world/drops/drop_item_pick_up_unit.h"
#include "world/things/thing.h"
#include "world/things/thing_position_helper.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

constexpr float kSpinSpeed = 45;  ///< Degrees a second.
constexpr float kConversionTime = 0.5f;

}  // namespace

REGISTER_TYPE(DropItemController);

void DropItemController::Describe(Schema<DropItemController>& schema) {
    schema.Field("maxCount", &DropItemController::maxCount);
    schema.Field("transferRadius", &DropItemController::transferRadius);
}

void DropItemController::OnCreate() {
    positionManager = FindComponent<ThingsPositionManager>();
    if (const DropItemConfig* config = Game::GameConfig().DropItemConfig) {
        const int multiplier = config->GetActiveBiomSoftCurrencyMultiply();
        for (const ConvertInfo& info : config->ConvertInfos) {
            // The multiplier is applied once, on creation: 5 coins at a multiplier of 3 are stored
            // as 15, and a later change of biome does not alter that.
            convertMap[info.ThingConfig] = info.ToSoftCurrency * multiplier;
        }
    }
    moneyInfoBlock = FindComponent<MoneyInfoBlock>();
}

void DropItemController::AddItem(ThingPtr item, std::optional<Vec3> customPosition, float pickUpLockTime) {
    item->SetThingState(ThingState::Dropped);
    // The parameter is a duration, but the stored value is a point in time: a lock of 1.5 seconds
    // at time 20 is kept as 21.5.
    observableThings.push_back({item, Time::Now() + pickUpLockTime});
    const Vec3 beside = Flat(item->Position()) + Vec3(transferRadius, kRestHeight, transferRadius);
    positionManager->MoveToNewOwner(
        item, Object(),
        {.localPosition = customPosition.value_or(beside), .localScale = GlobalConstants::Things::GROUND_SIZE});

    // New drops are appended, so the front is the oldest. A negative limit counts as zero, and
    // then even the item just added is destroyed.
    while (std::ssize(observableThings) > std::max(maxCount, 0)) {
        // This has to be a copy, because Forget erases the entry that it comes from.
        const ThingPtr oldest = observableThings.front().thing;
        Forget(oldest);
        oldest->Destroy();
    }
}

void DropItemController::Scatter(const ThingConfig& config, Vec3 source, float radius) {
    const float x = Random().Range(-1.0f, 1.0f);
    const float z = Random().Range(-1.0f, 1.0f);
    // The direction is normalised, so the radius is the landing distance and not just an upper
    // bound. With a radius of 2, the direction (0.6, 0.8) lands 1.2 and 1.6 away along x and z.
    AddItem(config.CrateOne(source + kUp), source + kUp * kRestHeight + Normalized(Vec3(x, 0, z)) * radius);
}

void DropItemController::AddPickUpUnit(DropItemPickUpUnit& unit) {
    units.emplace_back(unit);
}

void DropItemController::RemovePickUpUnit(DropItemPickUpUnit& unit) {
    std::erase(units, &unit);
}

std::vector<ThingPtr> DropItemController::GetActiveThings() const {
    std::vector<ThingPtr> things;
    for (const TrackedThing& drop : observableThings) things.push_back(drop.thing);
    return things;
}

bool DropItemController::ContainsThing(const Thing& thing) const {
    return std::ranges::any_of(observableThings, [&](const TrackedThing& drop) { return drop.thing.get() == &thing; });
}

void DropItemController::OnUpdate() {
    if (observableThings.empty()) return;
    const Quat turn = AngleAxis(kSpinSpeed * Time::Delta(), kUp);
    for (const TrackedThing& drop : observableThings) {
        // Normalising in each frame keeps rounding errors from building up in the rotation.
        drop.thing->SetRotation(glm::normalize(drop.thing->Rotation() * turn));
    }
    // The loop runs over a copy, so units may be added or removed while items are handed out.
    for (const Ref<DropItemPickUpUnit>& unit : std::vector(units)) {
        // InReachOf returns its own list, so GiveItem can erase from observableThings during the
        // loop. The next unit's list is built afterwards, so an item in reach of two units goes to
        // the earlier one.
        for (const ThingPtr& thing : InReachOf(*unit)) GiveItem(*unit, thing);
    }
}

std::vector<ThingPtr> DropItemController::InReachOf(const DropItemPickUpUnit& unit) const {
    const Vec3 position = unit.Object().Position();
    std::vector<ThingPtr> things;
    for (const auto& [thing, pickUpLockTime] : observableThings) {
        if (Time::Now() >= pickUpLockTime && Distance(thing->Position(), position) < unit.PickUpRadius()) {
            things.push_back(thing);
        }
    }
    return things;
}

void DropItemController::GiveItem(DropItemPickUpUnit& unit, const ThingPtr& thing) {
    const int* price = convertMap.Find(thing->Config());
    // For units of other kinds the price is ignored, and they carry the item like any other. One
    // that finds no room stays on the ground and is tried again in the next frame.
    if (price && unit.ThingContainerType() == ThingContainerType::UserUnit) {
        ConvertToMoney(unit, thing, *price);
    } else if (unit.CanAddThing(*thing)) {
        thing->SetThingState(ThingState::Default);
        Forget(thing);
        unit.AddThing(thing, true);
    }
}

void DropItemController::ConvertToMoney(DropItemPickUpUnit& unit, const ThingPtr& thing, int amount) {
    // Forgotten first, so that the item cannot be picked up and paid for again while it flies.
    Forget(thing);
    Game::PlayerMoneyController().AddMoney(amount, "pickupResource");
    const Vec3 pocket = unit.Object().Position() + kUp;
    if (moneyInfoBlock) moneyInfoBlock->SpawnMoneyAtWorld(pocket, 1, amount);
    positionManager->MoveToNewOwner(thing, nullptr,
                                    {.localPosition = pocket, .localScale = kZero, .customFlyTime = kConversionTime});
    // The item lives exactly as long as its flight of half a second, in which it shrinks to
    // nothing.
    thing->Destroy(kConversionTime);
    if (const auto sounds = unit.CharacterSoundsController()) {
        sounds->PlayPickItem();
        sounds->PlayVibroPickItem();
    }
}

void DropItemController::Forget(const ThingPtr& thing) {
    std::erase_if(observableThings, [&](const TrackedThing& drop) { return drop.thing == thing; });
}

}  // namespace game
