#pragma once

#include "engine/physics/layer.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes the `Terrain` of its object solid, and rings it with unseen walls so that nobody walks into the sea.
/// The walls fill the cells next to the solid ones, except where another terrain carries on.
class TerrainCollider : public Component {
public:
    static void Describe(Schema<TerrainCollider>& schema);

private:
    void Validate() const override;
    void OnCreate() override;

    std::vector<Bounds> ShoreWalls() const;
    void AddBoxes(std::string name, Layer layer, const std::vector<Bounds>& boxes);

    bool shore = true;  ///< Without the walls, one can fall off.
};

}  // namespace engine
