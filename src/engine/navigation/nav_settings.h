#pragma once

/// The one kind of walker that paths are made for, and the grid they are made on. In world units.
namespace engine::nav {

inline constexpr float kCellSize = 0.25f;
inline constexpr float kCellHeight = 0.1f;
inline constexpr int kTileCells = 32;
inline constexpr float kTileSize = kTileCells * kCellSize;

inline constexpr int kRadiusCells = 2;
inline constexpr int kHeightCells = 16;
inline constexpr int kClimbCells = 4;
inline constexpr float kRadius = kRadiusCells * kCellSize;
inline constexpr float kHeight = kHeightCells * kCellHeight;
inline constexpr float kClimb = kClimbCells * kCellHeight;
inline constexpr float kMaxSlopeDegrees = 46;

/// A tile looks this many cells beyond its edge, so that neighbours agree where they meet.
inline constexpr int kBorderCells = kRadiusCells + 2;

}  // namespace engine::nav
