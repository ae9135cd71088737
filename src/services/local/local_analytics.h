#pragma once

#include <string>

#include "services/account.h"
#include "services/analytics.h"
#include "services/local/conditions.h"

namespace services {

/// Appends each event as a line of JSON to a file in the data folder, for as long as the player consents.
/// Nothing leaves the machine. A line reaches the file only once the preference store holds every change made before
/// it, so that a game that stops in between loses the report with the change, and reports the change again when it
/// happens again; lines held back meanwhile are appended together, in the order raised.
class LocalAnalytics : public Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    /// A file that would outgrow this loses its older half.
    static constexpr size_t kMaxBytes = 512 * 1024;

    LocalAnalytics(const Conditions& conditions, const Account& account) : conditions(conditions), account(account) {}

    void Track(std::string_view event, const std::vector<AnalyticsParameter>& parameters) override;

private:
    void AppendHeld();

    const Conditions& conditions;
    const Account& account;
    std::string held;  ///< Lines waiting for the preference store.
};

}  // namespace services
