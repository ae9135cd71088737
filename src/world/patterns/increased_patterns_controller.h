#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

class ThingsPatternConfig;

struct IncreasedCoefficient {
    static void Describe(Schema<IncreasedCoefficient>& schema);

    std::string ThingConfigName;
    float PatternCoefficient = 0;
};

struct IncreasedPatternInfo {
    static void Describe(Schema<IncreasedPatternInfo>& schema);

    std::string PatternName;
    std::vector<IncreasedCoefficient> Coefficients;
};

struct IncreasedPatternsRemoteData {
    static void Describe(Schema<IncreasedPatternsRemoteData>& schema);

    bool UseIncreasedPattern = false;
    std::vector<IncreasedPatternInfo> IncreasedInfo;
};

struct IncreasedPatternThings {
    const game::ThingConfig* ThingConfig = nullptr;
    float IncreasedCoefficient = 1;  ///< Nodes that one item fills.
};

/// The remote coefficients that make one item fill several nodes of a site, or several items one node.
class IncreasedPatternsController {
public:
    void OnOrvaneInitialized();

    bool UseIncreasedData() const { return data.UseIncreasedPattern; }
    /// Empty when none applies.
    std::vector<IncreasedPatternThings> GetPatterns(const ThingsPatternConfig& config) const;

private:
    IncreasedPatternsRemoteData data;
};

}  // namespace game
