/*
 * Turns a camera's place and lens settings into a view, and maps between world points and pixels.
 * Projection alone decides the shape of the lens, so View, WorldToScreenPoint and ScreenPointToRay
 * agree. Enabling a camera adds it to the render system, and disabling removes it.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kNarrowestAspect = 9.0f / 16;

}  // namespace

REGISTER_TYPE(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("orthographic", &Camera::orthographic);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("nearClip", &Camera::nearClip);
    schema.Field("farClip", &Camera::farClip);
    schema.Field("textureSize", &Camera::textureSize);
}

Ref<Camera> Camera::Main() {
    return Rendering().MainCamera();
}

void Camera::SetClipPlanes(float nearest, float farthest) {
    nearClip = nearest;
    farClip = farthest;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const engine::View view = View();
    const Vec4 clip = view.worldToClip * Vec4(point, 1);
    // In perspective, a point level with the camera has a `w` of 0 and goes to the middle of the
    // picture. Behind the camera `w` is negative and mirrors x and y, so callers must look at z.
    const Vec2 projected = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(projected * 0.5f + 0.5f) * view.size, view.DepthOf(point)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const engine::View view = View();
    const Mat4 projection = Projection(view.size);
    const Vec2 offset = (point / view.size * 2.0f - 1.0f) / Vec2(projection[0].x, projection[1].y);
    if (orthographic) return {view.position + view.rotation * Vec3(offset, nearClip), view.Forward()};
    const Vec3 direction = view.rotation * Vec3(offset, 1);
    // The direction is still one unit deep here, so scaling it by `nearClip` lands on the near
    // plane; normalised first, it would fall short away from the middle.
    return {view.position + direction * nearClip, Normalized(direction)};
}

View Camera::View() const {
    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    // A height of zero would make the aspect divide by zero.
    const Vec2 size = glm::max(textureSize.value_or(Screen::Size()), 1.0f);
    return {position, rotation, size, Projection(size) * glm::translate(glm::mat4_cast(Inverse(rotation)), -position)};
}

const Texture* Camera::Output() const {
    if (textureSize && !output) output = &Rendering().ClaimTexture(*this, *textureSize);
    return output;
}

void Camera::OnEnable() {
    Rendering().Add(*this);
}

void Camera::OnDisable() {
    Rendering().Remove(*this);
}

Mat4 Camera::Projection(Vec2 size) const {
    const float aspect = size.x / size.y;
    // At an aspect of 0.45 the opening is 1.25, which makes the half width 1.25 * 0.45 = 0.5625 of
    // the unopened height, just as at 9:16.
    const float opening = std::max(1.0f, kNarrowestAspect / aspect);
    const float top = opening * (orthographic ? orthographicSize : nearClip * std::tan(Radians(fieldOfView) / 2));
    const float right = top * aspect;
    return orthographic ? glm::orthoLH_NO(-right, right, -top, top, nearClip, farClip)
                        : glm::frustumLH_NO(-right, right, -top, top, nearClip, farClip);
}

}  // namespace engine
