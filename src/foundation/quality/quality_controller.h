#pragma once

#include <limits>

#include "foundation/prelude.h"

namespace game {

/// One step of the quality ladder.
struct QualityInfo {
    static void Describe(Schema<QualityInfo>& schema);

    std::string Name;
    int MaxFPS = 0;
    int QualityIndex = 0;              ///< The renderer's quality level.
    float AverageFpsForDowngrade = 0;  ///< Below this the game steps down.
};

class QualityControllerConfig : public Asset {
public:
    static void Describe(Schema<QualityControllerConfig>& schema);

    std::vector<QualityInfo> Qualities;  ///< The best first.
    float CollectStatsTime = 5;          ///< Real seconds of measuring before each decision.
};

/// Applies and remembers the quality step. A launch starts one step better than the last ended, so the game climbs
/// back when the device allows it.
class QualityController {
public:
    QualityController();

    const game::QualityControllerConfig& QualityControllerConfig() const { return config; }
    /// An empty one when there are no steps.
    QualityInfo CurrentQualityInfo() const;
    bool IsLowestQuality() const;
    int ClampIndex(int index) const;

    /// The index is clamped; 0 is the best.
    void ChangeQuality(int index);
    void DowngradeQuality() { ChangeQuality(currentInfoIndex + 1); }
    void UpgradeQuality() { ChangeQuality(std::max(currentInfoIndex, 1) - 1); }

    Event<> OnQualityChanged;

private:
    int StepCount() const { return static_cast<int>(config.Qualities.size()); }

    const game::QualityControllerConfig& config;
    int currentInfoIndex = std::numeric_limits<int>::min();
};

}  // namespace game
