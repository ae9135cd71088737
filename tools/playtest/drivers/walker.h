#pragma once

#include "characters/movement/path_follower.h"
#include "playtest/hands.h"

namespace game {
class PlayerMovement;
class Stairs;
}  // namespace game

namespace playtest {

/// Finds the player's way to a point, over ladders and through teleports where it must.
class Walker {
public:
    explicit Walker(Ref<PlayerMovement> player) : player(player) {}

    /// Steers for one frame, or lets go when it is as near as it can get. Says whether it is still under way.
    bool WalkTo(Vec3 goal, Hands& hands);
    /// Gets off a ladder, if the player is on one; otherwise lets go.
    void Stand(Hands& hands);
    /// Whether a way leads near the point.
    bool CanReach(Vec3 goal) const;

private:
    /// A ladder in one direction, or a teleport.
    struct Passage {
        Vec3 entrance;
        Vec3 exit;
        Vec3 push;  ///< The direction that goes through it from its entrance.
        Ref<Stairs> stairs;
    };
    struct Route {
        float gap = 0;  ///< By which it misses the goal.
        std::optional<Passage> firstPassage;
    };

    static std::vector<Passage> Passages();
    static Route FindRoute(Vec3 from, Vec3 goal, const std::vector<Passage>& passages, int depth);
    void Plan(Vec3 goal);
    /// No path leads over the blocks of a pit. This is its ladder, while the player is down among them.
    std::optional<Passage> LadderOutOfPit() const;
    bool WalkInPit(Vec3 goal, const Passage& ladder, Hands& hands);
    void Climb(Hands& hands) const;
    /// True once for each spell of pushing against something.
    bool IsJammed();
    Vec3 Unjam(Vec3 direction);

    Ref<PlayerMovement> player;
    PathFollower path;
    std::optional<Passage> passage;
    Vec3 plannedGoal;
    float nextPlanTime = 0;
    float jammedTime = 0;  ///< Game seconds of pushing without moving.
    float pauseUntil = 0;
    float stepBackUntil = 0;
    float sidestepUntil = 0;
    float sidestepAngle = 75;
};

}  // namespace playtest
