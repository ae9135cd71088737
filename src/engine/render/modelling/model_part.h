#pragma once

#include <optional>
#include <string>

#include "engine/render/model.h"

namespace engine {

enum class PartShape { Box, Cylinder, Ball };
DESCRIBE_ENUM(PartShape, Box, Cylinder, Ball);

/// One authored piece of a model. docs/drawing.md explains the fields.
struct ModelPart {
    static void Describe(Schema<ModelPart>& schema);
    void Read(const Json& json, Reader& reader);

    /// The shape around its centre, before it is placed.
    MeshData Build(Detail detail, float modelBevel) const;
    /// Where the part and each of its repeats and mirror images lie in the model.
    std::vector<Mat4> Placements() const;

    PartShape shape = PartShape::Box;
    const Model* model = nullptr;
    Vec3 size = kOne;
    Vec3 at;
    std::optional<Vec3> on;
    Vec3 rotation;

    Color color;
    std::optional<Color> topColor;
    const Texture* texture = nullptr;
    const Texture* topTexture = nullptr;
    const Texture* frontTexture = nullptr;
    float tile = 1;
    float glow = 0;
    int slot = 0;

    std::optional<float> bevel;
    Vec2 taper{1, 1};
    int sides = 8;

    std::string mirror;
    int repeat = 1;
    Vec3 step;
    Vec3 turn;
};

}  // namespace engine
