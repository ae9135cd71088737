/*
 * Prepares four cube meshes and a table of random placements for each, then draws a fixed few of
 * each kind. All the work is done in `OnCreate`; `Submit` only reads the results and pairs mesh
 * and table by index, so the two lists must grow together.
 */
#include "world/environment/generic_cube_visual_controller.h"

#include "engine/render/frame/picture_builder.h"
#include "engine/render/material.h"
#include "world/environment/generic_cube_visual_helper.h"

namespace game {
namespace {

constexpr std::array<Vec2, 4> kQuarters{{{0, 0}, {0, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}}};
constexpr size_t kTableSize = 500;
constexpr size_t kDrawnOfEach = 10;
constexpr float kCloudRadius = 5;
constexpr float kCubeScale = 0.2f;

}  // namespace

REGISTER_TYPE(GenericCubeVisualController);

void GenericCubeVisualController::Describe(Schema<GenericCubeVisualController>& schema) {
    schema.Field("oneMaterial", &GenericCubeVisualController::oneMaterial);
}

void GenericCubeVisualController::OnCreate() {
    RandomGenerator random;
    for (const Vec2& quarter : kQuarters) {
        // Half scale plus the quarter's offset squeezes the coordinates into that quarter: with
        // offset (0, 0.5), the point (1, 1) becomes (0.5, 1).
        meshes.emplace_back(GenericCubeVisualHelper::GenerateCubeMesh(Vec2(0.5f), quarter));
        for (Mat4& matrix : matrices.emplace_back(kTableSize)) {
            // The object's transform is baked in here, so moving the object later leaves the cubes
            // where they are.
            matrix =
                Object().LocalToWorld() * Compose(random.InsideUnitSphere() * kCloudRadius, Quat(), Vec3(kCubeScale));
        }
    }
}

void GenericCubeVisualController::Submit(PictureBuilder& picture) const {
    for (size_t kind = 0; kind < meshes.size(); ++kind) {
        // Draws 10 of the 500 placements for each mesh, 40 cubes in all. `first` requires a table
        // at least that long.
        for (const Mat4& matrix : std::span(matrices[kind]).first(kDrawnOfEach)) {
            picture.AddModel(meshes[kind], matrix, {.materials = {&oneMaterial, 1}});
        }
    }
}

}  // namespace game
