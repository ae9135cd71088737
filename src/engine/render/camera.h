#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;
class Texture;

/// Looks along its object's +z, and draws to the screen or, given a `textureSize`, into a texture for the interface.
/// On a screen narrower than 9:16 it opens its lens, so that no phone sees less of the world from side to side.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The screen's camera that was enabled last; empty when there is none.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Half the height that an orthographic lens sees.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    void SetClipPlanes(float nearest, float farthest);

    /// Pixels from the bottom left; z is the depth before the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    engine::View View() const;

    /// What it draws into, clear wherever nothing is; null for the screen. It lasts as long as the runtime.
    const Texture* Output() const;

private:
    friend class RenderSystem;

    void OnEnable() override;
    void OnDisable() override;
    Mat4 Projection(Vec2 size) const;

    float fieldOfView = 45;
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClip = 0.5f;
    float farClip = 300;
    std::optional<Vec2> textureSize;  ///< Pixels.
    mutable const RenderTexture* output = nullptr;
};

}  // namespace engine
