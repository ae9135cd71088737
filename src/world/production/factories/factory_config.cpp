/*
 * Binds a factory's recipe and look to its content fields, and refuses the numbers that production
 * could not work with.
 */
#include "world/production/factories/factory_config.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(FactoryConfig);

void ProductionInfo::Describe(Schema<ProductionInfo>& schema) {
    schema.Field("Thing", &ProductionInfo::Thing).Required();
    // A batch that takes and gives nothing would run for ever, and a pile that holds nothing stops its factory.
    schema.Field("Count", &ProductionInfo::Count).AtLeast(1);
    schema.Field("MaxThingsInStack", &ProductionInfo::MaxThingsInStack).AtLeast(1);
}

void FactoryConfig::Describe(Schema<FactoryConfig>& schema) {
    schema.Field("FactoryName", &FactoryConfig::FactoryName);
    schema.Field("FactoryIcon", &FactoryConfig::FactoryIcon);
    // Catching up on missed time divides by the cycle, so it has to stay above zero.
    schema.Field("ProductionDelay", &FactoryConfig::ProductionDelay).Above(0);
    schema.Field("VisualTemplate", &FactoryConfig::VisualTemplate);
    schema.Field("VisualEnchantedMaterial", &FactoryConfig::VisualEnchantedMaterial);
    schema.Field("ArrowColor", &FactoryConfig::ArrowColor);
    schema.Field("GroundMaterial", &FactoryConfig::GroundMaterial);
    // May be left empty: a factory without inputs lacks nothing and produces until an output pile
    // is full. The order counts, since each entry takes the layout point of the same index.
    schema.Field("InInfos", &FactoryConfig::InInfos);
    schema.Field("OutInfos", &FactoryConfig::OutInfos);
    schema.Field("InOutDelay", &FactoryConfig::InOutDelay).AtLeast(0);
}

}  // namespace game
