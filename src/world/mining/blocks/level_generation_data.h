#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

struct ThingGenerationData {
    static void Describe(Schema<ThingGenerationData>& schema);

    const game::ThingConfig* ThingConfig = nullptr;
    float Weight = 1;
};

/// What one level of a block zone is made of.
struct LevelGenerationData {
    static void Describe(Schema<LevelGenerationData>& schema);

    /// Draws whether a slot gets a block.
    bool DrawFill() const { return Random().Value() <= FillRate; }
    /// Draws an item by weight; null for a level without any.
    const ThingConfig* GetRandomThingConfig() const;

    float FillRate = 1;
    std::vector<ThingGenerationData> ThingsDatas;
};

}  // namespace game
