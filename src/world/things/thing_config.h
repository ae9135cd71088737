#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace engine {
class Sprite;
}

namespace game {

class SoundEventConfig;

/// Its identity names a kind of tool.
class MiningToolConfig : public Asset {};

/// A kind of item. Items of one kind stack together in a carrier that holds a single kind.
class ThingType : public Asset {
public:
    static void Describe(Schema<ThingType>& schema);

    const SoundEventConfig* MiningSound = nullptr;
    const Template* ParticleObject = nullptr;  ///< Shown where a block of this kind breaks.
};

/// One variant of an item. Saves and remote data know it by its asset name.
class ThingConfig : public Asset {
public:
    static void Describe(Schema<ThingConfig>& schema);

    /// A new item at that world pose.
    ThingPtr CrateOne(Vec3 position, Quat rotation = {}, Vec3 scale = kOne) const;

    const SoundEventConfig* MiningSound() const;
    const Template* ParticleObject() const;

    const game::ThingType* ThingType = nullptr;
    const game::MiningToolConfig* MiningToolConfig = nullptr;
    bool UseOutlineOnBackpack = false;
    int TrashMerchantWorth = 5;
    const Sprite* Icon = nullptr;
    TextKey DescriptionName;
    const Template* DynamicVisualTemplate = nullptr;  ///< Carried, stacked or placed.
    const Template* DroppedVisualObjectTemplate = nullptr;

private:
    const SoundEventConfig* miningSound = nullptr;  ///< Overrides that of the kind.
};

/// Every item of the game.
class ThingsOptions : public Asset {
public:
    static void Describe(Schema<ThingsOptions>& schema);

    /// Null when no item has exactly that asset name.
    const ThingConfig* FindByName(std::string_view thingName) const;

    std::vector<const ThingConfig*> AllThings;
};

}  // namespace game
