#pragma once

#include "engine/content/asset.h"

namespace engine {

/// The backdrop of a scene, and the light that it sheds where the sun does not reach.
struct Sky : Asset {
    static void Describe(Schema<Sky>& schema);

    Color top{0.33f, 0.66f, 1};
    Color horizon{0.7f, 0.89f, 1};
    Color ambient{0.66f, 0.72f, 0.88f};  ///< From above.
    Color bounce{0.76f, 0.7f, 0.72f};    ///< From below.
};

/// Linear in the depth from the camera.
struct Fog {
    Color color{0.8f, 0.93f, 1};
    float start = 45;
    float end = 130;
};

/// The air and light of a scene.
struct Atmosphere {
    const Sky* sky = nullptr;  ///< Null is a clear day.
    Color sunColor{1, 1, 0.96f};
    Vec2 sunAngles{50, 62};  ///< Pitch and yaw of the way the light travels.
    Fog fog;

    Vec3 SunDirection() const { return Euler(sunAngles.x, sunAngles.y, 0) * kForward; }
};

}  // namespace engine
