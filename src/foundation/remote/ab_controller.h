#pragma once

#include "foundation/prelude.h"

namespace game {

/// A rectangle on the ground that replaces the authored placement of a named trigger.
struct TriggersOffsetInfo {
    static void Describe(Schema<TriggersOffsetInfo>& schema);

    std::string TriggerName;
    float CenterX = 0;
    float CenterZ = 0;
    float SizeX = 0;
    float SizeZ = 0;
};

/// The price of a resource generator on some levels.
struct ResourceGeneratorInfo {
    static void Describe(Schema<ResourceGeneratorInfo>& schema);

    std::vector<int> levels;  ///< As `LevelsController::GetVisualLevelId` counts them.
    int count = 0;
};

/// The A/B switches: the record of the remote key "abInfo".
struct ABRemoteData {
    static void Describe(Schema<ABRemoteData>& schema);

    /// Null when no entry has that name.
    const TriggersOffsetInfo* GetTriggerInfo(std::string_view name) const;
    /// On the player's level; -1 when no entry names it.
    int GetGeneratorsCost() const;

    bool hideUpgrader = true;
    float backPackPickRadius = 0;
    float pigPickRadius = 0;
    float enchantedToolsPickRadius = 0;
    bool useStepsFX = false;
    bool useGrass = false;
    bool useLeaves = false;
    bool punchFactory = false;
    bool useMisclicks = false;
    std::vector<TriggersOffsetInfo> triggersInfos;
    std::vector<ResourceGeneratorInfo> generatorsData;
};

class ABController {
public:
    const ABRemoteData& RemoteData() const { return remoteData; }

    void OnOrvaneInitialized();

private:
    ABRemoteData remoteData;
};

}  // namespace game
