/*
 * Names the config's fields for the schema and decides whether the debug panel is on, which takes
 * either the config's own flag or an override for the current run.
 */
#include "foundation/game_config.h"

#include "foundation/levels/levels_with_bioms_config.h"
#include "foundation/quality/quality_controller.h"
#include "interface/store/product_config.h"
#include "world/drops/drop_item_config.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

struct RunOverrides {
    bool useDebugPanel = false;
};

}  // namespace

REGISTER_TYPE(GameConfig);

void GameConfig::Describe(Schema<GameConfig>& schema) {
    schema.Field("LevelsConfig", &GameConfig::LevelsConfig).Required();
    schema.Field("ThingsOptions", &GameConfig::ThingsOptions).Required();
    schema.Field("DropItemConfig", &GameConfig::DropItemConfig).Required();
    schema.Field("PurchasingConfig", &GameConfig::PurchasingConfig).Required();
    schema.Field("QualityControllerConfig", &GameConfig::QualityControllerConfig).Required();
    // Not marked as required, unlike the references above.
    schema.Field("UseDebugPanel", &GameConfig::useDebugPanel);
}

void GameConfig::ForceDebugPanel() {
    // Kept apart from the config, which is handed out as const. Nothing here clears it, so it
    // outlasts the call.
    PerRuntime<RunOverrides>().useDebugPanel = true;
}

bool GameConfig::UseDebugPanel() const {
    return useDebugPanel || PerRuntime<RunOverrides>().useDebugPanel;
}

}  // namespace game
