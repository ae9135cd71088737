/*
 * Reads construction stages from the remote record and answers which stages a site has. Plain text
 * records are read first, then converted level by level: item names become configurations, and
 * what can't be used is logged and left out. `Parse` keeps the usable result in `parsedMap`, which
 * `GetStages` asks before the site's own configuration and the default stage.
 */
#include "world/patterns/parsed_remote_pattern_stages_data.h"

#include "foundation/game.h"
#include "foundation/game_config.h"
#include "interface/sdk/orvane.h"
#include "world/patterns/things_pattern.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

/// The share of every item that a site without stages asks for first.
constexpr float kDefaultFactor = 0.3f;

struct StageThingData {
    static void Describe(Schema<StageThingData>& schema) {
        schema.Field("Thing", &StageThingData::Thing);
        schema.Field("Factor", &StageThingData::Factor);
        schema.Field("GenerateChildQuests", &StageThingData::GenerateChildQuests);
    }

    // Gives nothing for an unknown name, so that the caller can skip this one demand.
    std::optional<StageThing> Convert() const {
        if (const ThingConfig* config = Game::GameConfig().ThingsOptions->FindByName(Thing)) {
            return StageThing{config, Factor, GenerateChildQuests};
        }
        Log::Error("Can't  find thing with name: {}", Thing);
        return std::nullopt;
    }

    std::string Thing;
    float Factor = 0;
    bool GenerateChildQuests = false;
};

struct PatternStageData {
    static void Describe(Schema<PatternStageData>& schema) {
        schema.Field("CompleteThings", &PatternStageData::CompleteThings);
    }

    std::optional<PatternStage> Convert() const {
        if (CompleteThings.empty()) {
            Log::Error("Empty Stage in PatternStageData");
            return std::nullopt;
        }
        PatternStage stage;
        for (const StageThingData& data : CompleteThings) {
            // An unknown item is dropped and the stage stays. If no item is found, the stage has
            // no demands, and `PatternStage::IsComplete` is then true for it.
            if (const auto demand = data.Convert()) stage.CompleteThings.push_back(*demand);
        }
        return stage;
    }

    std::vector<StageThingData> CompleteThings;
};

struct PatternData {
    static void Describe(Schema<PatternData>& schema) {
        schema.Field("Name", &PatternData::Name);
        schema.Field("Stages", &PatternData::Stages);
    }

    /// The stages that can be used.
    std::vector<PatternStage> Convert() const {
        std::vector<PatternStage> stages;
        if (Name.empty()) {
            Log::Error("ParsedRemotePatternStagesData.Parse miss pattern name");
        } else if (!Stages) {
            Log::Error("ParsedRemotePatternStagesData.Parse miss Stages, pName: {}", Name);
        } else {
            // A wrong stage is skipped, and the ones after it move up.
            for (const PatternStageData& data : *Stages) {
                if (const auto stage = data.Convert()) {
                    stages.push_back(*stage);
                } else {
                    Log::Error("ParsedRemotePatternStagesData.Parse wrong stage, pName: {}", Name);
                }
            }
        }
        return stages;
    }

    std::string Name;
    // Optional, so that a missing list, which is logged, differs from an empty one, which is not.
    std::optional<std::vector<PatternStageData>> Stages;
};

struct PatternsData {
    static void Describe(Schema<PatternsData>& schema) { schema.Field("Patterns", &PatternsData::Patterns); }

    std::vector<PatternData> Patterns;
};

}  // namespace

ParsedRemotePatternStagesData::ParsedRemotePatternStagesData() {
    // Built before the services are ready, the map stays empty and `GetStages` uses its fallbacks.
    if (Orvane::isInitialized()) Parse();
}

void ParsedRemotePatternStagesData::Parse() {
    PatternsData data;
    ReadRemoteRecord(&OrvaneGameConfig::patternStagesData, data);
    for (const PatternData& pattern : data.Patterns) {
        // Patterns without a usable stage are not stored, as an empty entry would hide the site's
        // own stages. When a name comes twice, the later entry with usable stages wins.
        if (auto stages = pattern.Convert(); !stages.empty()) parsedMap[pattern.Name] = std::move(stages);
    }
}

std::vector<PatternStage> ParsedRemotePatternStagesData::GetStages(const ThingsPattern& pattern) const {
    if (const ThingsPatternConfig* config = pattern.PatternConfig()) {
        if (const auto* remote = parsedMap.Find(config->Name())) return *remote;
        if (!config->Stages.empty()) return config->Stages;
    }
    // One stage over all item types: of 10 nodes of an item it asks for 3, and of 3 nodes for 1,
    // since `FactorToCount` never goes below 1.
    PatternStage everything;
    for (const ThingConfig* thing : pattern.AllThingTypes())
        everything.CompleteThings.push_back({thing, kDefaultFactor});
    return {everything};
}

}  // namespace game
