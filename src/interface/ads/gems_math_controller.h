#pragma once

#include "foundation/prelude.h"

namespace game {

class LevelInfo;

struct LevelMathRemoteData {
    static void Describe(Schema<LevelMathRemoteData>& schema);

    std::string name;  ///< Of the level's asset.
    int completionReward = 0;
    int questsReward = 0;
};

/// The record of the remote key "gemsData".
struct GemsMathRemoteData {
    static void Describe(Schema<GemsMathRemoteData>& schema);

    bool useMathOnFinish = false;
    bool useMathOnQuests = false;
    std::vector<LevelMathRemoteData> levels;
};

/// What a level pays: its authored rewards, unless the remote configuration has others.
class GemsMathController {
public:
    const GemsMathRemoteData& RemoteData() const { return data; }

    void OnOrvaneInitialized();

    int GetLevelReward(const LevelInfo& level) const;
    int GetQuestsTotalReward(const LevelInfo& level) const;

private:
    const LevelMathRemoteData* Find(const LevelInfo& level) const;

    GemsMathRemoteData data;
};

}  // namespace game
