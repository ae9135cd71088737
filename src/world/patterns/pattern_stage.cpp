/*
 * Decides whether a site has met a stage by comparing, for each demand, the filled nodes of the
 * item with a share of all its nodes. A stage without demands is complete.
 */
#include "world/patterns/pattern_stage.h"

#include "world/patterns/things_pattern.h"
#include "world/things/thing_config.h"

namespace game {

void StageThing::Describe(Schema<StageThing>& schema) {
    schema.Field("Thing", &StageThing::Thing).Required();
    schema.Field("Factor", &StageThing::Factor);
    schema.Field("GenerateChildQuests", &StageThing::GenerateChildQuests);
}

int StageThing::FactorToCount(int totalCount) const {
    // With a factor of 0.5, 5 nodes give 2, and 1 node gives 0, raised to 1.
    return std::max(1, FloorToInt(Factor * static_cast<float>(totalCount)));
}

bool StageThing::IsComplete(const ThingsPattern& pattern) const {
    const int total = pattern.GetCountOfNodes(Thing);
    // Without this, the demand could never be met: the count would stay 0 while `FactorToCount`
    // asks for 1.
    if (total == 0) {
        Log::Error("Wrong item in stage: {}", Thing->Name());
        return true;
    }
    return pattern.GetCountOfThings(Thing) >= FactorToCount(total);
}

void PatternStage::Describe(Schema<PatternStage>& schema) {
    schema.Field("CompleteThings", &PatternStage::CompleteThings);
}

bool PatternStage::IsComplete(const ThingsPattern& pattern) const {
    return std::ranges::all_of(CompleteThings, [&](const StageThing& thing) { return thing.IsComplete(pattern); });
}

}  // namespace game
