#pragma once

#include "services/account.h"
#include "services/analytics.h"
#include "services/local/conditions.h"

namespace services {

/// Appends each event as a line of JSON to a file in the data folder, for as long as the player consents.
/// Nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    /// A file that would outgrow this loses its older half.
    static constexpr size_t kMaxBytes = 512 * 1024;

    LocalAnalytics(const Conditions& conditions, const Account& account) : conditions(conditions), account(account) {}

    void Track(std::string_view event, const std::vector<AnalyticsParameter>& parameters) override;

private:
    const Conditions& conditions;
    const Account& account;
};

}  // namespace services
