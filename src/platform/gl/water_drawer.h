#pragma once

#include <unordered_map>

#include "engine/render/frame/frame.h"
#include "platform/gl/program.h"

namespace platform::gl {

/// Draws a sheet of water in one call.
class WaterDrawer {
public:
    explicit WaterDrawer(Programs& programs);

    /// `shade` is the light that is left in a shadow.
    void Draw(const engine::WaterSheet& sheet, engine::Vec3 shade, int shadowTaps, float time);

private:
    struct StoredShore {
        std::weak_ptr<const engine::ShoreMap> source;
        Texture texture;
    };

    void BindShore(const std::shared_ptr<const engine::ShoreMap>& shore);

    Programs& programs;
    Texture ripples;
    std::unordered_map<const engine::ShoreMap*, StoredShore> shores;
    VertexArray layout;
    Buffer corners;
};

}  // namespace platform::gl
