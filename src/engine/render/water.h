#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Terrain;
struct ShoreMap;

/// A rippling sheet at its object's height. It turns shallow and foams around terrain, and keeps out of dry cells.
class Water : public Renderer {
public:
    static void Describe(Schema<Water>& schema);

    float Level() const { return Object().Position().y; }

private:
    /// What it has worked out about the terrains around it.
    struct Coast {
        std::vector<Ref<Terrain>> terrains;
        std::shared_ptr<const ShoreMap> shore;
        std::vector<Rect> holes;
    };

    void Submit(PictureBuilder& picture) const override;
    void SurveyCoast() const;

    Color deep{0.16f, 0.6f, 0.88f};
    Color shallow{0.38f, 0.86f, 0.93f};
    Color foam;
    float glow = 0;
    std::optional<Vec2> size;  ///< In x and z; without one it reaches the horizon.
    mutable Coast coast;
};

}  // namespace engine
