/*
 * Feeds the currency counter from the player's money and counts its `Show` and `Hide` calls, so
 * that several users can share it.
 */
#include "interface/currency/money_info_block.h"

#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"

namespace game {

REGISTER_TYPE(MoneyInfoBlock);

void MoneyInfoBlock::Describe(Schema<MoneyInfoBlock>& schema) {
    schema.Base<CountableCurrencyBlock>();
    schema.Field("showsCount", &MoneyInfoBlock::showsCount);
}

void MoneyInfoBlock::Show() {
    // Surplus hides can leave the count below zero. Starting again from zero lets one `Show` count
    // in full: -2 becomes 1, not -1.
    showsCount = std::max(showsCount, 0) + 1;
    CanvasGroupPanel::Show();
}

void MoneyInfoBlock::Hide() {
    if (--showsCount <= 0) CanvasGroupPanel::Hide();
}

int MoneyInfoBlock::ActiveMoneyCount() const {
    return Game::PlayerMoneyController().MoneyCount();
}

void MoneyInfoBlock::OnEnable() {
    CountableCurrencyBlock::OnEnable();
    if (autoUpdate)
        Game::PlayerMoneyController().OnMoneyChanged.Subscribe(this, &MoneyInfoBlock::OnCurrencyCountChanged);
}

void MoneyInfoBlock::OnDisable() {
    // Does not ask `autoUpdate`, which may have changed since `OnEnable`.
    Game::PlayerMoneyController().OnMoneyChanged.Unsubscribe(this);
}

}  // namespace game
