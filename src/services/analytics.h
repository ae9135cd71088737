/*
 * Defines the interface for reporting events. Names and text values are views, so an
 * implementation that keeps them must copy.
 */
#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace services {

struct AnalyticsParameter {
    std::string_view name;
    std::variant<int, std::string_view> value;
};

/// Where analytics events go.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Track(std::string_view event, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace services
