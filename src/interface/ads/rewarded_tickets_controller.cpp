/*
 * Keeps one ticket count in memory and in the preferences. Additions, subtractions and the load at
 * construction all pass through `SetTicketsCount`, which clamps, stores and then announces.
 */
#include "interface/ads/rewarded_tickets_controller.h"

#include "engine/storage/prefs.h"
#include "foundation/utilities/action_extensions.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

constexpr std::string_view kPrefsKey = "rwdnstks";

/// The record of the remote key "ticketsInfo", which has no fields.
struct RewardedTicketsRemoteData {
    static void Describe(Schema<RewardedTicketsRemoteData>&) {}
};

}  // namespace

RewardedTicketsController::RewardedTicketsController() {
    SetTicketsCount(Prefs::GetInt(kPrefsKey));
}

void RewardedTicketsController::OnOrvaneInitialized() {
    RewardedTicketsRemoteData data;
    ReadRemoteRecord(&OrvaneGameConfig::ticketsInfo, data);
}

void RewardedTicketsController::SetTicketsCount(int count) {
    if (count == ticketsCount) return;
    // Spending more than is held empties the count: 3 tickets less 5 gives -2, kept as 0.
    ticketsCount = std::max(count, 0);
    Prefs::SetInt(kPrefsKey, ticketsCount);
    Prefs::Flush();
    // Raised last, so a listener that reads `TicketsCount` already gets the new value.
    ActionExtensions::SafeInvoke(OnTicketsCountChanged);
}

void RewardedTicketsController::IncreaseTicketsIntCount(int count) {
    // The sum is made in double because two large ints could overflow before the conversion.
    SetTicketsCount(TruncateToInt(static_cast<double>(ticketsCount) + count));
}

void RewardedTicketsController::SubstractTickets(int count) {
    SetTicketsCount(TruncateToInt(static_cast<double>(ticketsCount) - count));
}

}  // namespace game
