#include "world/production/factories/factory_config.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(FactoryConfig);

void ProductionInfo::Describe(Schema<ProductionInfo>& schema) {
    schema.Field("Thing", &ProductionInfo::Thing).Required();
    schema.Field("Count", &ProductionInfo::Count);
    schema.Field("MaxThingsInStack", &ProductionInfo::MaxThingsInStack);
}

void FactoryConfig::Describe(Schema<FactoryConfig>& schema) {
    schema.Field("FactoryName", &FactoryConfig::FactoryName);
    schema.Field("FactoryIcon", &FactoryConfig::FactoryIcon);
    schema.Field("ProductionDelay", &FactoryConfig::ProductionDelay);
    schema.Field("VisualTemplate", &FactoryConfig::VisualTemplate);
    schema.Field("VisualEnchantedMaterial", &FactoryConfig::VisualEnchantedMaterial);
    schema.Field("ArrowColor", &FactoryConfig::ArrowColor);
    schema.Field("GroundMaterial", &FactoryConfig::GroundMaterial);
    schema.Field("InInfos", &FactoryConfig::InInfos);
    schema.Field("OutInfos", &FactoryConfig::OutInfos);
    schema.Field("InOutDelay", &FactoryConfig::InOutDelay);
}

}  // namespace game
