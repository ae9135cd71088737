/*
 * Loads the authored switches at construction and later lets the remote record write over them.
 */
#include "world/production/resources_take_controller.h"

#include "interface/sdk/orvane.h"

namespace game {

REGISTER_TYPE(ResourcesTakeConfig);

void ResourcesTakeRemoteData::Describe(Schema<ResourcesTakeRemoteData>& schema) {
    schema.Field("placeToFactoryOnRun", &ResourcesTakeRemoteData::placeToFactoryOnRun);
    schema.Field("takeFromFactoryOnRun", &ResourcesTakeRemoteData::takeFromFactoryOnRun);
    schema.Field("mineOnRun", &ResourcesTakeRemoteData::mineOnRun);
}

void ResourcesTakeConfig::Describe(Schema<ResourcesTakeConfig>& schema) {
    schema.Field("ResourcesTakeData", &ResourcesTakeConfig::ResourcesTakeData);
}

ResourcesTakeController::ResourcesTakeController() {
    // Without the asset, the defaults in ResourcesTakeRemoteData stand: placing and taking on the
    // run are allowed, mining is not.
    if (const auto* config = Assets::Load<ResourcesTakeConfig>("Configs/ResourcesTakeConfig")) {
        data = config->ResourcesTakeData;
    }
}

void ResourcesTakeController::OnOrvaneInitialized() {
    // Readers that copied the switches earlier, as BackPackController does in OnStart, keep the
    // old values.
    ReadRemoteRecord(&OrvaneGameConfig::resourcesTakeInfo, data, RemoteFallback::AuthoredValues);
}

}  // namespace game
