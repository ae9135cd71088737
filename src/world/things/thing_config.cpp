/*
 * Describes the item assets to the schema and answers lookups on them. A configuration makes items
 * that point back to it, and takes its particle object from its kind, as it does its mining sound
 * unless it has one itself. The options asset finds a configuration by name.
 */
#include "world/things/thing_config.h"

#include "engine/render/texture.h"
#include "foundation/sound/sound_event_config.h"
#include "world/things/thing.h"

namespace game {

REGISTER_TYPE(MiningToolConfig);
REGISTER_TYPE(ThingType);
REGISTER_TYPE(ThingConfig);
REGISTER_TYPE(ThingsOptions);

void ThingType::Describe(Schema<ThingType>& schema) {
    schema.Field("MiningSound", &ThingType::MiningSound);
    schema.Field("ParticleObject", &ThingType::ParticleObject);
}

void ThingConfig::Describe(Schema<ThingConfig>& schema) {
    schema.Field("ThingType", &ThingConfig::ThingType);
    schema.Field("MiningToolConfig", &ThingConfig::MiningToolConfig);
    schema.Field("UseOutlineOnBackpack", &ThingConfig::UseOutlineOnBackpack);
    schema.Field("TrashMerchantWorth", &ThingConfig::TrashMerchantWorth);
    schema.Field("miningSound", &ThingConfig::miningSound);
    schema.Field("Icon", &ThingConfig::Icon);
    schema.Field("DescriptionName", &ThingConfig::DescriptionName);
    schema.Field("DynamicVisualTemplate", &ThingConfig::DynamicVisualTemplate);
    schema.Field("DroppedVisualObjectTemplate", &ThingConfig::DroppedVisualObjectTemplate);
}

ThingPtr ThingConfig::CrateOne(Vec3 position, Quat rotation, Vec3 scale) const {
    // The item keeps the address of this configuration, which must therefore outlive it.
    return std::make_shared<Thing>(*this, position, rotation, scale, ThingState::Default);
}

const SoundEventConfig* ThingConfig::MiningSound() const {
    if (miningSound) return miningSound;
    // A configuration without a kind has no sound to fall back on, so the result is null.
    return ThingType ? ThingType->MiningSound : nullptr;
}

const Template* ThingConfig::ParticleObject() const {
    return ThingType ? ThingType->ParticleObject : nullptr;
}

void ThingsOptions::Describe(Schema<ThingsOptions>& schema) {
    schema.Field("AllThings", &ThingsOptions::AllThings);
}

const ThingConfig* ThingsOptions::FindByName(std::string_view thingName) const {
    if (thingName.empty()) return nullptr;
    for (const ThingConfig* thing : AllThings) {
        // Null entries in the list are skipped, and the first of two equal names wins.
        if (thing && thing->Name() == thingName) return thing;
    }
    return nullptr;
}

}  // namespace game
