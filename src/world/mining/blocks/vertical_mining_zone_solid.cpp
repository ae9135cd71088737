/*
 * Turns the base class's heap of blocks into a pit. Levels count downward from the surface, so the
 * overrides pick the first level that still has blocks as the one to mine, while a refill works
 * from the deepest level up. CheckRespawn compares the blocks present with a share of the slots
 * and calls Respawn, which draws slots through the base's TryRegrow and commits the result once.
 * At the start the base zone is set up first, then the stairs are placed.
 */
#include "world/mining/blocks/vertical_mining_zone_solid.h"

#include "world/drops/drop_item_controller.h"
#include "world/landscape/stairs.h"

namespace game {

REGISTER_TYPE(VerticalMiningZoneSolid);

void VerticalMiningZoneSolid::Describe(Schema<VerticalMiningZoneSolid>& schema) {
    schema.Base<MiningZoneSolid>();
    schema.Field("fillingPercentage", &VerticalMiningZoneSolid::fillingPercentage);
    schema.Field("stairsTemplate", &VerticalMiningZoneSolid::stairsTemplate);
    schema.Field("stairsPosition", &VerticalMiningZoneSolid::stairsPosition);
    schema.Field("botsAnchorPosition", &VerticalMiningZoneSolid::botsAnchorPosition);
    schema.Field("forcefullyForbidChangeZoneByStairs", &VerticalMiningZoneSolid::forcefullyForbidChangeZoneByStairs);
}

void VerticalMiningZoneSolid::OnStart() {
    MiningZoneSolid::OnStart();
    PrepareStairs();
}

// Falls back in steps: the anchor itself, then the stairs' ground position lifted to the zone's
// own height, and last the zone's position with an error in the log.
Vec3 VerticalMiningZoneSolid::GetBotsAnchorPosition() const {
    if (botsAnchorPosition) return botsAnchorPosition->Position();
    if (stairsPosition) return Flat(stairsPosition->Position()) + kUp * Object().Position().y;
    Log::Error("Didn't set bots anchor position for {}", Object().Name());
    return Object().Position();
}

std::optional<int> VerticalMiningZoneSolid::ReachableLevel() const {
    for (int level = 0; level < LevelCount(); ++level) {
        // Level 0 is the top, because LevelHeight negates the base's heights. A level is opened up
        // only when the one above has no block left; with no blocks anywhere the empty result
        // makes CanMine false.
        if (BlocksOn(level) > 0) return level;
    }
    return std::nullopt;
}

float VerticalMiningZoneSolid::DropHeight(Vec3 blockPosition) const {
    return blockPosition.y + DropItemController::kRestHeight;
}

// From the floor to one unit over the rim.
Bounds VerticalMiningZoneSolid::TriggerBounds() const {
    Bounds bounds = MiningZoneSolid::TriggerBounds();
    // Read before the edges move, since the centre depends on both. With a surface at 0 and three
    // levels the volume runs from -3 to 1.
    const float surface = bounds.Center().y;
    bounds.min.y = surface - static_cast<float>(LevelCount());
    bounds.max.y = surface + 1;
    return bounds;
}

void VerticalMiningZoneSolid::CheckRespawn() {
    int present = 0;
    for (int level = 0; level < LevelCount(); ++level) present += BlocksOn(level);
    // With 4 levels of 25 points and an edge of 0.5, a refill starts at 50 blocks or fewer.
    if (static_cast<float>(present) <= respawnEdge * static_cast<float>(LevelCount() * PointCount())) Respawn();
}

void VerticalMiningZoneSolid::Respawn() {
    // Counts blocks to add, not the level of filling to reach: 50 percent of 4 levels of 25 points
    // gives up to 50 new blocks on top of those present. The division rounds down.
    int budget = fillingPercentage * LevelCount() * PointCount() / 100;
    for (int level = LevelCount() - 1; level >= 0; --level) {
        for (int point = 0; point < PointCount() && budget > 0; ++point) {
            // A filled slot costs nothing from the budget.
            if (IsFilled({level, point})) continue;
            // A failed draw ends this level only; what is left of the budget goes on to the level
            // above.
            if (!TryRegrow({level, point})) break;
            --budget;
        }
    }
    CommitChange();
}

void VerticalMiningZoneSolid::PrepareStairs() {
    if (!stairsTemplate || !stairsPosition) return Log::Warning("stairs prefab or position not installed");
    // The stairs become a child of stairsPosition, and the inverse rotation cancels the one they
    // inherit: under a parent turned by 90 degrees they get -90 and stand unturned in the world.
    const Ref<SceneObject> made =
        Instantiate(stairsTemplate, kZero, Inverse(stairsPosition->Rotation()), stairsPosition);
    const Ref<Stairs> stairs = made ? made->GetComponentInChildren<Stairs>() : nullptr;
    if (stairs && forcefullyForbidChangeZoneByStairs) stairs->ForbidChangeZone();
}

}  // namespace game
