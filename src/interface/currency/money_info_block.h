#pragma once

#include "interface/currency/countable_currency_block.h"

namespace game {

/// The player's money. It fades out only when every `Show` has been matched by a `Hide`.
class MoneyInfoBlock : public CountableCurrencyBlock {
public:
    static void Describe(Schema<MoneyInfoBlock>& schema);

    void Show() override;
    void Hide() override;

private:
    int ActiveMoneyCount() const override;
    void OnEnable() override;
    void OnDisable() override;

    int showsCount = 0;  ///< Authored as 1 for a counter that is always on the screen.
};

}  // namespace game
