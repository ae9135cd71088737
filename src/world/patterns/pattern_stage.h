#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

class ThingsPattern;

/// One demand of a stage: this share of the site's nodes of one item.
struct StageThing {
    static void Describe(Schema<StageThing>& schema);

    /// At least 1.
    int FactorToCount(int totalCount) const;
    bool IsComplete(const ThingsPattern& pattern) const;

    const ThingConfig* Thing = nullptr;
    float Factor = 0;
    bool GenerateChildQuests = true;
};

/// A step in raising a construction; the quests are made from these.
struct PatternStage {
    static void Describe(Schema<PatternStage>& schema);

    bool IsComplete(const ThingsPattern& pattern) const;

    std::vector<StageThing> CompleteThings;
};

}  // namespace game
