#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace game {

/// One entry of a recipe.
struct ProductionInfo {
    static void Describe(Schema<ProductionInfo>& schema);

    const ThingConfig* Thing = nullptr;
    int Count = 1;  ///< In one batch.
    int MaxThingsInStack = 63;
};

/// A factory's recipe and look. Its asset name is the factory's save name.
class FactoryConfig : public Asset {
public:
    static void Describe(Schema<FactoryConfig>& schema);

    TextKey FactoryName;
    const Sprite* FactoryIcon = nullptr;
    float ProductionDelay = 0.5f;  ///< Game seconds of one cycle, before boosts and upgrades.
    const Template* VisualTemplate = nullptr;
    const Material* VisualEnchantedMaterial = nullptr;
    Color ArrowColor;
    const Material* GroundMaterial = nullptr;
    std::vector<ProductionInfo> InInfos;
    std::vector<ProductionInfo> OutInfos;
    float InOutDelay = 0.05f;  ///< Game seconds between two rounds of exchange with a backpack.
};

}  // namespace game
