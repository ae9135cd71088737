#pragma once

#include <optional>
#include <span>
#include <variant>

#include "engine/animation/channel.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace engine {

class Clip;
class Component;
class SceneObject;

/// Ties channels to the objects and fields below one root, and writes poses to them. A value is written only when it
/// changes, so a pose that is held costs nothing and leaves the game free to move on from it.
class PoseBinding {
public:
    PoseBinding() = default;
    /// What the targets hold now is their rest. Channels without a target are passed over.
    PoseBinding(const SceneObject& root, std::span<const Channel> channels);

    /// Throws when a channel that is not optional has no target.
    static void Validate(const SceneObject& root, std::span<const Channel> channels);

    const Pose& Rest() const { return rest; }
    void Write(const Pose& pose);
    /// Makes the next pose reach the clip's channels even where they have not changed.
    void Invalidate(const Clip& clip);

private:
    using Field = std::variant<std::monostate, float*, bool*, Vec2*, Vec3*, Vec4*, Color*>;

    struct Target {
        explicit operator bool() const;
        Vec4 ReadRest();
        void Write(Vec4 value);
        void WriteField(Vec4 value);

        const Channel* channel = nullptr;
        Ref<SceneObject> object;
        Ref<Component> component;
        Field field;  ///< Inside `component`.
        Vec3 restVector;
        Quat restRotation;
        std::optional<Vec4> written;
    };

    static Target Find(const SceneObject& root, const Channel& channel);
    static Field FindField(Component& component, std::string_view name);

    std::vector<Target> targets;
    Pose rest;
};

}  // namespace engine
