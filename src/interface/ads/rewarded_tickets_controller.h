#pragma once

#include "foundation/prelude.h"

namespace game {

/// The player's tickets, each of which skips one rewarded ad.
class RewardedTicketsController {
public:
    RewardedTicketsController();

    void OnOrvaneInitialized();

    int TicketsCount() const { return ticketsCount; }
    /// A negative count gives 0. It is stored at once.
    void SetTicketsCount(int count);
    void IncreaseTicketsIntCount(int count);
    void SubstractTickets(int count);
    void RemoveAllTickets() { SetTicketsCount(0); }

    Event<> OnTicketsCountChanged;

private:
    int ticketsCount = 0;
};

}  // namespace game
