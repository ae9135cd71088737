#pragma once

#include "foundation/prelude.h"

namespace game {

/// The soft-money balance, which stays between 0 and the largest integer. Every change is stored at once.
class PlayerMoneyController {
public:
    PlayerMoneyController();

    int MoneyCount() const { return moneyCount; }

    /// `place` labels the change for analytics.
    void AddMoney(int count, std::string_view place, bool useAnalytics = true);
    /// Callers check that the player can afford it.
    void SubstractMoney(int count, std::string_view place);

    Event<int> OnMoneyChanged;  ///< With the new balance.

private:
    void SetBalance(int64_t balance);

    int moneyCount = 0;
};

}  // namespace game
