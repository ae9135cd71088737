/*
 * Drives a counter that trails the real balance while coins are in the air. Launching coins or
 * changing the balance restarts the `Count` routine, which each frame subtracts the value of the
 * coins still flying and ends on the exact balance. The late update moves the coins, so the number
 * of active ones falls and the counter rises.
 */
#include "interface/currency/countable_currency_block.h"

#include "interface/panels/flourishes.h"
#include "interface/panels/ui_extensions.h"

namespace game {

void CountableCurrencyBlock::Describe(Schema<CountableCurrencyBlock>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Field("autoUpdate", &CountableCurrencyBlock::autoUpdate);
    schema.Field("counterText", &CountableCurrencyBlock::counterText).Required();
    schema.Field("flyingMoneyController", &CountableCurrencyBlock::flyingMoneyController).Required();
    schema.Field("moneyInfoTemplate", &CountableCurrencyBlock::moneyInfoTemplate);
    schema.Field("moneysParentTransform", &CountableCurrencyBlock::moneysParentTransform);
    schema.Field("punchAnimator", &CountableCurrencyBlock::punchAnimator);
    schema.Operation("Punch", &CountableCurrencyBlock::Punch);
}

void CountableCurrencyBlock::SpawnMoneyAt(Vec3 uiWorldPos, int count, int newMoneyDecrease) {
    flyCountDecrease = newMoneyDecrease;
    // Division drops the remainder: 55 units at 10 each launch 5 coins. A value of zero or less
    // launches none, which also avoids dividing by zero.
    flyingMoneyController.AddFlyingMoneyWorld(uiWorldPos, newMoneyDecrease > 0 ? count / newMoneyDecrease : 0);
    RestartCounting();
}

void CountableCurrencyBlock::SpawnMoneyAtWorld(Vec3 worldPos, int count, int newMoneyDecrease) {
    SpawnMoneyAt(UIExtensions::WorldToScreen(worldPos), count, newMoneyDecrease);
}

void CountableCurrencyBlock::SpawnFlyingMoneyAt(Vec3 uiWorldPos, int count) {
    if (!moneyInfoTemplate) return;
    SceneObject& parent = moneysParentTransform ? *moneysParentTransform : Object();
    if (const auto popup = IdleCopy(moneysBlocks, moneyInfoTemplate, parent)) popup->Show(count, uiWorldPos);
}

void CountableCurrencyBlock::OnCurrencyCountChanged() {
    // The flag is used up by one change, so the next change counts normally again.
    if (!std::exchange(ignoreMoneyChange, false)) RestartCounting();
}

void CountableCurrencyBlock::Punch() {
    if (punchAnimator) punchAnimator->SetTrigger("Punch");
}

void CountableCurrencyBlock::SetCount(int value) {
    counterText->SetText(std::to_string(value));
    // The label bounces only when the number differs, not on each frame of the count.
    if (std::exchange(currentCount, value) != value) Bounce(counterText->Object());
}

void CountableCurrencyBlock::OnEnable() {
    RestartCounting();
}

void CountableCurrencyBlock::OnLateUpdate() {
    flyingMoneyController.Step();
}

void CountableCurrencyBlock::RestartCounting() {
    // Stopping first leaves a single `Count` at work; two would set the label side by side. An
    // inactive object starts none, and `OnEnable` catches up later.
    StopAllRoutines();
    if (Object().IsActive()) StartRoutine(Count());
}

Routine CountableCurrencyBlock::Count() {
    // With a balance of 150 and 5 coins of 10 in flight it shows 100, then 110 after the first
    // landing. The loop ends when none are left.
    while (const int flying = flyingMoneyController.ActiveCount()) {
        // Coins may be spent before they land.
        SetCount(std::max(TruncateToInt(ActiveMoneyCount() - static_cast<double>(flying) * flyCountDecrease), 0));
        co_await NextFrame();
    }
    // Shows the whole balance, including any remainder that had no coin.
    SetCount(ActiveMoneyCount());
}

}  // namespace game
