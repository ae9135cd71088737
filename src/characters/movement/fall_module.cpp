/*
 * Rescues a unit that has dropped too far below its starting height. A countdown spaces the
 * checks, and a rescue sets the unit on the navigation mesh near where it fell. Initialize has to
 * run first, because both the limit and the restored height derive from the starting position.
 */
#include "characters/movement/fall_module.h"

#include "engine/navigation/nav_mesh.h"

namespace game {
namespace {

/// The unit is let go this far above the ground.
constexpr float kDropHeight = 0.5f;
constexpr float kGroundSearchDistance = 100;

}  // namespace

void FallModule::Describe(Schema<FallModule>& schema) {
    schema.Field("use", &FallModule::use);
    schema.Field("delay", &FallModule::delay);
    schema.Field("minYPosition", &FallModule::minYPosition);
}

void FallModule::Initialize(SceneObject& unit) {
    selfTransform = unit;
    startYPosition = unit.Position().y + kDropHeight;
}

bool FallModule::TrySave(float deltaTime) {
    // The countdown runs only while the module is in use, because the first test ends the
    // condition early.
    if (!use || (nextUpdateTime -= deltaTime) >= 0) return false;
    nextUpdateTime = delay;
    Vec3 position = selfTransform->Position();
    // A unit that started at y 0 has a startYPosition of 0.5, so with the default -20 it is
    // rescued once it is below -19.5.
    if (position.y >= startYPosition + minYPosition) return false;

    // The search starts from the restored height, not from the depth of the fall. If it finds no
    // ground, the unit keeps its x and z and is only lifted.
    position.y = startYPosition;
    if (const std::optional<Vec3> ground = NavMesh::SamplePosition(position, kGroundSearchDistance)) {
        position = {ground->x, std::max(startYPosition, ground->y), ground->z};
    }
    selfTransform->SetPosition(position);
    return true;
}

}  // namespace game
