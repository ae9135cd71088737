/*
 * Shows the time left of an offer and keeps its end in the prefs, so that the countdown goes on
 * across sessions. Activate reuses the stored end or sets a new one, then starts a routine that
 * rewrites the label each second.
 */
#include "interface/store/time_block.h"

#include <chrono>

#include "engine/core/date_time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

namespace Localize = GlobalConstants::Localize;

std::string TimeText(std::chrono::seconds left) {
    const auto days = std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss rest(left - days);
    const std::string hoursAndMinutes = Orvane::getLocalizedString(Localize::HOUR, rest.hours().count()) + " " +
                                        Orvane::getLocalizedString(Localize::MINUTE, rest.minutes().count());
    // Seconds appear only in the last day: 93784 seconds give 1 day, 2 hours and 3 minutes, while
    // 7384 give 2 hours, 3 minutes and 4 seconds.
    if (days.count() > 0) return Orvane::getLocalizedString(Localize::DAY, days.count()) + " " + hoursAndMinutes;
    return hoursAndMinutes + " " + Orvane::getLocalizedString(Localize::SECOND, rest.seconds().count());
}

}  // namespace

REGISTER_TYPE(TimeBlock);

void TimeBlock::Describe(Schema<TimeBlock>& schema) {
    schema.Field("timerText", &TimeBlock::timerText).Required();
    schema.Field("prefsKey", &TimeBlock::prefsKey);
}

void TimeBlock::Activate(int hours) {
    constexpr double kSecondsPerHour = 3600;
    const DateTime now = WallClock::Now();
    std::optional<DateTime> end = DateTime::FromBinaryText(Prefs::GetString(prefsKey));
    // An end still ahead is kept and `hours` ignored: 10 hours into a 72-hour offer, 62 are left.
    if (!end || *end <= now) {
        end = now.AddSeconds(hours * kSecondsPerHour);
        Prefs::SetString(prefsKey, end->ToBinaryText());
        Prefs::Flush();
    }
    // Without this, a second call would leave two countdowns writing to one label.
    StopAllRoutines();
    StartRoutine(CountDown(end->SecondsSince(now)));
}

Routine TimeBlock::CountDown(double secondsLeft) {
    // The fraction is dropped for display: from 2.5 the label shows 2, 1 and 0, and the last text
    // stays.
    for (; secondsLeft > 0; --secondsLeft) {
        timerText->SetText(TimeText(std::chrono::seconds(static_cast<int64_t>(secondsLeft))));
        co_await RealSeconds(1);
    }
}

}  // namespace game
