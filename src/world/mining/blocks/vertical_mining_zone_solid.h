#pragma once

#include "world/mining/blocks/mining_zone_solid.h"

namespace game {

/// A pit: a block zone that goes down from the surface, is mined layer by layer, and comes with stairs.
class VerticalMiningZoneSolid : public MiningZoneSolid {
public:
    static void Describe(Schema<VerticalMiningZoneSolid>& schema);

    /// Where farm bots enter and leave.
    Vec3 GetBotsAnchorPosition() const;

private:
    void OnStart() override;

    float LevelHeight(int level) const override { return -MiningZoneSolid::LevelHeight(level); }
    bool HasCollider(int) const override { return true; }
    std::optional<int> ReachableLevel() const override;
    Slot StruckSlot(Slot aim) const override { return aim; }
    float DropHeight(Vec3 blockPosition) const override;
    int FirstRestoredLevel(int count) const override { return std::max(LevelCount() - count, 0); }
    Bounds TriggerBounds() const override;
    void CheckRespawn() override;

    void Respawn();
    void PrepareStairs();

    int fillingPercentage = 50;  ///< Of all slots, for one refill.
    const Template* stairsTemplate = nullptr;
    Ref<SceneObject> stairsPosition;
    Ref<SceneObject> botsAnchorPosition;
    bool forcefullyForbidChangeZoneByStairs = true;
};

}  // namespace game
