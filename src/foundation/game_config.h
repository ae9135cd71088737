#pragma once

#include "foundation/prelude.h"

namespace game {

class DropItemConfig;
class LevelsWithBiomsConfig;
class PurchasingConfig;
class QualityControllerConfig;
class ThingsOptions;

/// The root of the authored configuration: the asset "GameConfig".
class GameConfig : public Asset {
public:
    static void Describe(Schema<GameConfig>& schema);

    /// Turns the developer tools on for this run, whatever the asset says.
    static void ForceDebugPanel();
    bool UseDebugPanel() const;

    const LevelsWithBiomsConfig* LevelsConfig = nullptr;
    const game::ThingsOptions* ThingsOptions = nullptr;
    const game::DropItemConfig* DropItemConfig = nullptr;
    const game::PurchasingConfig* PurchasingConfig = nullptr;
    const game::QualityControllerConfig* QualityControllerConfig = nullptr;

private:
    bool useDebugPanel = false;
};

}  // namespace game
