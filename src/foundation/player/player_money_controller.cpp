/*
 * Keeps the balance in memory and in the preferences. Both kinds of change go through SetBalance,
 * which clamps, stores, flushes and only then tells the listeners.
 */
#include "foundation/player/player_money_controller.h"

#include "engine/storage/prefs.h"
#include "interface/analytics/orvane_scene_anal_helper.h"

namespace game {
namespace {

constexpr std::string_view kPlayerPrefsKey = "Fpsfmnk";

}  // namespace

PlayerMoneyController::PlayerMoneyController() : moneyCount(Prefs::GetInt(kPlayerPrefsKey)) {}

void PlayerMoneyController::AddMoney(int count, std::string_view place, bool useAnalytics) {
    const int before = moneyCount;
    // Widened to 64 bits so that the sum can't overflow before the clamp: 2147483647 + 10 ends as
    // 2147483647.
    SetBalance(int64_t{before} + count);
    if (useAnalytics) OrvaneSceneAnalHelper::SoftIncome(count, before, place);
}

void PlayerMoneyController::SubstractMoney(int count, std::string_view place) {
    const int before = moneyCount;
    // Overspending is logged but not refused: 5 less 8 gives -3, which SetBalance raises to 0.
    if (count > before) Log::Error("Wtf? Money less than zero!");
    SetBalance(int64_t{before} - count);
    OrvaneSceneAnalHelper::SoftOutcome(count, before, place);
}

void PlayerMoneyController::SetBalance(int64_t balance) {
    moneyCount = static_cast<int>(std::clamp<int64_t>(balance, 0, std::numeric_limits<int>::max()));
    Prefs::SetInt(kPlayerPrefsKey, moneyCount);
    Prefs::Flush();
    OnMoneyChanged.Invoke(moneyCount);
}

}  // namespace game
