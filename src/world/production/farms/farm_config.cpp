/*
 * Names the fields of a farm's asset for loading; the stored item is required because the farm
 * hands it straight to its farmers.
 */
#include "world/production/farms/farm_config.h"

#include "engine/render/texture.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(FarmConfig);

void FarmConfig::Describe(Schema<FarmConfig>& schema) {
    schema.Field("FarmName", &FarmConfig::FarmName);
    schema.Field("EstimatedThing", &FarmConfig::EstimatedThing).Required();
    schema.Field("SlotsCount", &FarmConfig::SlotsCount);
    schema.Field("FarmIcon", &FarmConfig::FarmIcon);
}

}  // namespace game
