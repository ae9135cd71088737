/*
 * Describes the make-up of a block level and draws items from it in proportion to their weights.
 */
#include "world/mining/blocks/level_generation_data.h"

#include "world/things/thing_config.h"

namespace game {

void ThingGenerationData::Describe(Schema<ThingGenerationData>& schema) {
    schema.Field("ThingConfig", &ThingGenerationData::ThingConfig).Required();
    schema.Field("Weight", &ThingGenerationData::Weight);
}

void LevelGenerationData::Describe(Schema<LevelGenerationData>& schema) {
    schema.Field("FillRate", &LevelGenerationData::FillRate);
    schema.Field("ThingsDatas", &LevelGenerationData::ThingsDatas);
}

const ThingConfig* LevelGenerationData::GetRandomThingConfig() const {
    if (ThingsDatas.empty()) return nullptr;
    float sumWeight = 0;
    for (const ThingGenerationData& entry : ThingsDatas) sumWeight += entry.Weight;

    if (sumWeight > 0) {
        // The draw falls into one of the stretches that the weights lay end to end: with weights 1
        // and 3, a draw of 0.5 picks the first entry and 2.5 the second.
        const float drawn = Random().Range(0.0f, sumWeight);
        float upTo = 0;
        for (const ThingGenerationData& entry : ThingsDatas) {
            upTo += entry.Weight;
            if (drawn < upTo) return entry.ThingConfig;
        }
    }
    // Reached when the weights do not add up to more than zero, or when the draw lands on the very
    // end of the sum.
    return ThingsDatas.front().ThingConfig;
}

}  // namespace game
