#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Runtime;
}
namespace platform {
class Display;
}

namespace preview {

/// Where the camera stands. What is left out is chosen to suit the subject.
struct Shot {
    std::optional<engine::Vec3> from;
    std::optional<engine::Vec3> at;
    float fieldOfView = 40;
    float yaw = 0;    ///< The way the camera looks, when `from` is left out.
    float pitch = 0;  ///< Likewise.
    float seconds = 0;
};

/// Takes pictures of content.
class Studio {
public:
    Studio(engine::Runtime& runtime, platform::Display& display, Shot shot);

    /// Through the scene's own camera, unless the shot names a point or the scene has none.
    engine::Bitmap ShootScene(const std::string& name);
    engine::Bitmap ShootTemplate(const std::string& path);
    engine::Bitmap ShootModel(const std::string& path);

    void Run(float seconds);

private:
    engine::Bitmap ShootOnFloor(engine::SceneObject& subject);
    engine::Bitmap Shoot(const engine::Bounds& subject);

    engine::Runtime& runtime;
    platform::Display& display;
    Shot shot;
};

}  // namespace preview
