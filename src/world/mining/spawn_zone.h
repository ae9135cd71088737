#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace game {

/// An authored area, as a list of points on the ground in world space.
class ISpawnZone {
public:
    virtual std::vector<Vec3> GetSpawnPoints() = 0;
    /// The points of a block zone.
    virtual std::vector<Vec3> GetNewSpawnPoints() = 0;

protected:
    ~ISpawnZone() = default;
};

/// The middles of the grid cells of a rectangle; its last column is included and its last row is not.
class SpawnZoneBounds : public Component, public ISpawnZone {
public:
    static void Describe(Schema<SpawnZoneBounds>& schema);

    std::vector<Vec3> GetSpawnPoints() override;
    std::vector<Vec3> GetNewSpawnPoints() override { return GetSpawnPoints(); }

private:
    int cellSize = 1;
    Bounds spawnBounds;  ///< Relative to the object's position.
};

/// The points inside a polygon, of a grid through the object's position.
class SpawnZonePolygon : public Component, public ISpawnZone {
public:
    static void Describe(Schema<SpawnZonePolygon>& schema);

    std::vector<Vec3> GetSpawnPoints() override;
    std::vector<Vec3> GetNewSpawnPoints() override;

private:
    std::vector<Vec3> Sample(const std::vector<Vec2>& polygon) const;

    std::vector<Vec2> points;     ///< (x, z) from the object's position; the outline of `GetSpawnPoints`.
    std::vector<Vec3> newPoints;  ///< In the world; the outline of `GetNewSpawnPoints`.
    float offset = 2;             ///< The grid's step.

    std::optional<std::vector<Vec3>> spawnPoints;
    std::optional<std::vector<Vec3>> newSpawnPoints;
};

namespace ExtensionMethods {

inline Vec2 ToXZ(Vec3 vector) {
    return {vector.x, vector.z};
}

}  // namespace ExtensionMethods
}  // namespace game
