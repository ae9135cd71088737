/*
 * Turns recycled items into gems by way of a progress line. OnRecycled adds an item's worth, pays
 * for each line filled, and keeps the remainder, which is written to the preferences after a short
 * delay or on destruction. Each frame also turns the trader to a nearby player and shows or hides
 * the line's widget. The widget, the player and the money display may each be absent, and the
 * counting and paying go on without them.
 */
#include "world/merchants/trash_merchant_controller.h"

#include "characters/upgrades/user_unit.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/currency/money_info_block.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/sdk/orvane.h"
#include "interface/widgets/fill_line_ui_element.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "world/merchants/trader_look.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

constexpr float AutoSaveDelay = 0.7f;  // Game seconds.

Ref<MoneyInfoBlock> MoneyBlock() {
    const auto screen = GameUIController::Instance();
    return screen ? screen->MoneyBlock() : nullptr;
}

}  // namespace

REGISTER_TYPE(TrashMerchantController);

void TrashRemoteData::Describe(Schema<TrashRemoteData>& schema) {
    schema.Field("fullLineValue", &TrashRemoteData::fullLineValue).AtLeast(1);
    schema.Field("rewardGemsCount", &TrashRemoteData::rewardGemsCount).AtLeast(0);
}

void TrashMerchantController::Describe(Schema<TrashMerchantController>& schema) {
    using Trader = TrashMerchantController;
    schema.Base<Recycler>();
    schema.Field("PrefsKey", &Trader::PrefsKey);
    schema.Field("unitTransform", &Trader::unitTransform).Required();
    schema.Field("distanceToLook", &Trader::distanceToLook);
    schema.Field("rotationDamping", &Trader::rotationDamping);
    schema.Field("fullLineValue", &Trader::fullLineValue).AtLeast(1);
    schema.Field("rewardGemsCount", &Trader::rewardGemsCount);
    schema.Field("lineTemplate", &Trader::lineTemplate).Required();
    schema.Field("soundConfig", &Trader::soundConfig);
}

void TrashMerchantController::OnCreate() {
    // Comes first because the clamp and the widget below use fullLineValue, which the remote
    // record may replace.
    ReadRemoteData();
    if (const auto player = FindComponent<UserUnit>()) user = player->Object();
    // The stored value may exceed a limit that has since been lowered: 120 stored against a limit
    // of 100 becomes 100, a full line that is paid for with the next item.
    currentLineValue = std::clamp(Prefs::GetInt(PrefsKey), 0, fullLineValue);

    const auto host = FindComponent<UiObjectInfosPanel>();
    if (host) fillLine = host->AddElement<FillLineUIElement>(lineTemplate, unitTransform, false);
    if (!fillLine) return;
    fillLine->Initialize(static_cast<float>(currentLineValue), fullLineValue);
    // Matches the initial lineShowed of false, so the first approach of the player shows the line.
    fillLine->HideImmediatelly();
}

void TrashMerchantController::OnUpdate() {
    // Stands before the test for the player, so that a pending save goes through without one.
    if (nextSaveTime && (*nextSaveTime -= Time::Delta()) < 0) Save();
    if (!user) return;

    const Vec3 toPlayer = user->Position() - unitTransform->Position();
    const bool isNear = Length(toPlayer) < distanceToLook;
    if (isNear) TurnToFace(*unitTransform, toPlayer, rotationDamping);
    // Show and Hide are called just when the player crosses the distance, not on each frame.
    if (std::exchange(lineShowed, isNear) == isNear || !fillLine) return;
    isNear ? fillLine->Show() : fillLine->Hide();
}

void TrashMerchantController::OnDestroy() {
    // Writes a change whose delay has not run out, which would otherwise be lost with the object.
    if (nextSaveTime) Save();
}

void TrashMerchantController::OnPlayerInside(bool inside) {
    if (const auto money = MoneyBlock()) inside ? money->Show() : money->Hide();
}

// One item can fill several lines: with 90 of 100 on the line, a worth of 230 makes 320, which
// pays for three lines and leaves 20. The sum is 64-bit so that a large worth cannot overflow it.
void TrashMerchantController::OnRecycled(const ThingConfig& thing) {
    const int64_t value = int64_t{currentLineValue} + thing.TrashMerchantWorth;
    const int64_t fullLines = value / fullLineValue;
    currentLineValue = static_cast<int>(value % fullLineValue);
    for (int line = 0; line < fullLines; ++line) {
        PayForLine();
        // Each line is paid for, but the sound and the event come once per item.
        if (line > 0) continue;
        Game::UiSoundEventReceiver().Play(soundConfig);
        OnExchangedResources.Invoke();
    }
    UpdateNeedToSave();
    if (fillLine) fillLine->SetValue(static_cast<float>(currentLineValue));
    OnValueSetted.Invoke(currentLineValue);
}

void TrashMerchantController::ReadRemoteData() {
    // Read into a temporary, so the authored values stay untouched when the read fails.
    TrashRemoteData remote;
    if (!ReadRemoteRecord(&OrvaneGameConfig::trashInfo, remote, RemoteFallback::AuthoredValues)) return;
    fullLineValue = remote.fullLineValue;
    rewardGemsCount = remote.rewardGemsCount;
}

void TrashMerchantController::PayForLine() const {
    // The gems are credited before any display is looked for, so a missing screen or camera costs
    // the player nothing but the animation.
    Game::PlayerMoneyController().AddMoney(rewardGemsCount, "trash");
    const auto money = MoneyBlock();
    if (!money || !Camera::Main()) return;
    const Vec3 screenPoint = Camera::Main()->WorldToScreenPoint(TargetPosition());
    money->SpawnMoneyAt(screenPoint, rewardGemsCount, 1);
    money->SpawnFlyingMoneyAt(screenPoint, rewardGemsCount);
}

void TrashMerchantController::UpdateNeedToSave() {
    // A running countdown is not restarted. Items arriving in a steady stream are therefore saved
    // about every 0.7 seconds instead of putting the save off until they stop.
    if (!nextSaveTime) nextSaveTime = AutoSaveDelay;
}

void TrashMerchantController::Save() {
    Prefs::SetInt(PrefsKey, currentLineValue);
    Prefs::Flush();
    // Clearing the timer marks the line as stored, so neither OnUpdate nor OnDestroy writes it
    // again.
    nextSaveTime.reset();
}

}  // namespace game
