#pragma once

#include "characters/bots/base_farmer_ai_step.h"

namespace game {

class VerticalMiningZoneSolid;

/// A bot's stay in a pit, where there are no paths: it jumps in, pushes from block to block, and climbs out again.
class PitVisit {
public:
    PitVisit(const Farmer& farmer, VerticalMiningZoneSolid& pit);

    bool IsOf(const VerticalMiningZoneSolid& other) const { return pit == &other; }
    /// On the ground behind the pit's stairs.
    Vec3 EntryPoint() const { return entryPoint; }

    void Begin();
    /// Steers for one frame. False once the bot is back at the entry.
    bool Update();

private:
    /// Whether it has long been neither mining nor getting anywhere, as in a shaft too deep to dig out of.
    bool IsTrapped();
    bool Dig();
    bool MoveBackOnVerticalSpawner();
    void PushToward(Vec3 point) const;

    Farmer farmer;
    Ref<VerticalMiningZoneSolid> pit;
    Vec3 entryPoint;

    std::optional<Vec3> target;
    Vec3 lastProgressPosition;
    // Game times.
    float lastProgressTime = 0;
    float nextChoiceTime = 0;
    float timeToStuck = 0;
};

}  // namespace game
