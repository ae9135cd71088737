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

    void Begin() { target.reset(); }
    /// Steers for one frame. False once the bot is back at the entry.
    bool Update();

private:
    bool Dig();
    bool MoveBack();
    void PushToward(Vec3 point) const;

    Farmer farmer;
    Ref<VerticalMiningZoneSolid> pit;
    Vec3 entryPoint;

    std::optional<Vec3> target;
    // Game times.
    float nextChoiceTime = 0;
    float timeToStuck = 0;
};

}  // namespace game
