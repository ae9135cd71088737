#pragma once

#include "world/patterns/pattern_stage.h"

namespace game {

/// The stages that the remote configuration gives to construction sites.
class ParsedRemotePatternStagesData {
public:
    /// Parses at once when the services are ready.
    ParsedRemotePatternStagesData();

    /// The remote stages, else the site's own, else one stage that asks for a part of every item.
    std::vector<PatternStage> GetStages(const ThingsPattern& pattern) const;

private:
    void Parse();

    OrderedMap<std::string, std::vector<PatternStage>> parsedMap;  ///< By the configuration's asset name.
};

}  // namespace game
