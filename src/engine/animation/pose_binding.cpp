/*
 * Finds the object or field behind each channel and carries values between it and a pose. Targets,
 * rest and poses share the order of the channels, and a channel without a target keeps its slot,
 * because tracks refer to channels by index. Positions, rotations and scales are posed relative to
 * the rest taken at construction, fields and activity as absolute values. Each target points at
 * its channel, so the channels must stay in place as long as the binding is used.
 */
#include "engine/animation/pose_binding.h"

#include <fmt/format.h>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Stands for a field that was not found; `std::visit` needs an overload for each alternative.
Vec4 Pack(std::monostate) {
    return {};
}
// Spread over all four parts; `Unpack` reads back only the first.
Vec4 Pack(const float* value) {
    return Vec4(*value);
}
Vec4 Pack(const bool* value) {
    return Vec4(*value ? 1.0f : 0.0f);
}
Vec4 Pack(const Vec2* value) {
    return {*value, 0, 0};
}
Vec4 Pack(const Vec3* value) {
    return {*value, 0};
}
Vec4 Pack(const Vec4* value) {
    return *value;
}
Vec4 Pack(const Color* value) {
    return {value->r, value->g, value->b, value->a};
}

// Blending can leave a switch between 0 and 1; from one half on it counts as on.
bool IsOn(Vec4 packed) {
    return packed.x >= 0.5f;
}

void Unpack(Vec4, std::monostate) {}
void Unpack(Vec4 packed, float* value) {
    *value = packed.x;
}
void Unpack(Vec4 packed, bool* value) {
    *value = IsOn(packed);
}
template <glm::length_t N>
void Unpack(Vec4 packed, glm::vec<N, float>* value) {
    *value = glm::vec<N, float>(packed);
}
void Unpack(Vec4 packed, Color* value) {
    *value = {packed.r, packed.g, packed.b, packed.a};
}

// For "Body/Arm/Hand" the nearest "Body" is looked up from the root, then "Arm/Hand" below it. An
// empty path means the root itself.
Ref<SceneObject> FindTarget(const SceneObject& root, std::string_view path) {
    if (path.empty() || path.starts_with('.')) return root.Resolve(path.empty() ? "." : path);
    const size_t slash = path.find('/');
    const Ref<SceneObject> start = root.FindNearest(path.substr(0, slash));
    return start && slash != path.npos ? start->FindChild(path.substr(slash + 1)) : start;
}

}  // namespace

PoseBinding::PoseBinding(const SceneObject& root, std::span<const Channel> channels) {
    for (const Channel& channel : channels) {
        Target& target = targets.emplace_back(Find(root, channel));
        rest.push_back(target ? target.ReadRest() : Vec4());
        // Counts the rest as already written, so posing it at first touches nothing.
        target.written = rest.back();
    }
}

void PoseBinding::Validate(const SceneObject& root, std::span<const Channel> channels) {
    for (const Channel& channel : channels) {
        if (channel.optional || Find(root, channel)) continue;
        throw ContentError(fmt::format("the animated \"{}:{}\" is not there", channel.object, channel.property));
    }
}

void PoseBinding::Write(const Pose& pose) {
    for (size_t i = 0; i < targets.size(); ++i) {
        // The comparison comes first and spares unchanged channels the look at their target. An
        // invalidated channel has no last value and therefore differs from whatever the pose
        // holds.
        if (targets[i].written != pose[i] && targets[i]) targets[i].Write(pose[i]);
    }
}

void PoseBinding::Invalidate(const Clip& clip) {
    for (const Clip::Track& track : clip.Tracks()) targets[track.channel].written.reset();
}

PoseBinding::Target PoseBinding::Find(const SceneObject& root, const Channel& channel) {
    Target target{&channel, FindTarget(root, channel.object)};
    if (!target.object || channel.kind != Channel::Kind::Field) return target;

    const std::string_view property = channel.property;
    const size_t dot = property.find('.');
    for (const auto& component : target.object->Components()) {
        // The part before the first dot names the component's type and the remainder its field.
        // The first component of that type decides, even if it lacks the field.
        if (component->Type().name != property.substr(0, dot)) continue;
        target.component = *component;
        target.field = FindField(*component, property.substr(dot + 1));
        break;
    }
    return target;
}

// Tries one type after another, since the pointer's type later selects the matching `Pack` and
// `Unpack`. The pointer leads into the component and is of no use without it.
PoseBinding::Field PoseBinding::FindField(Component& component, std::string_view name) {
    if (auto* value = component.FindField<float>(name)) return value;
    if (auto* value = component.FindField<bool>(name)) return value;
    if (auto* value = component.FindField<Vec2>(name)) return value;
    if (auto* value = component.FindField<Vec3>(name)) return value;
    if (auto* value = component.FindField<Vec4>(name)) return value;
    if (auto* value = component.FindField<Color>(name)) return value;
    return {};
}

PoseBinding::Target::operator bool() const {
    if (channel->kind != Channel::Kind::Field) return static_cast<bool>(object);
    return component && !std::holds_alternative<std::monostate>(field);
}

// A position or rotation at rest is an offset of 0 and a scale at rest a factor of 1; the true
// values are remembered for `Write`. From a rest of (1, 2, 3), the posed position (0, 5, 0) gives
// (1, 7, 3).
Vec4 PoseBinding::Target::ReadRest() {
    switch (channel->kind) {
        case Channel::Kind::Position: restVector = object->LocalPosition(); return Vec4(0);
        case Channel::Kind::Rotation: restRotation = object->LocalRotation(); return Vec4(0);
        case Channel::Kind::Scale: restVector = object->LocalScale(); return Vec4(1);
        case Channel::Kind::Active: return Vec4(object->IsActiveSelf() ? 1.0f : 0.0f);
        case Channel::Kind::Field: break;
    }
    return std::visit([](auto value) { return Pack(value); }, field);
}

void PoseBinding::Target::Write(Vec4 value) {
    // Remembers the pose's value, not the object's, so later changes by the game do not cause
    // another write.
    written = value;
    const glm::bvec3 parts(channel->parts);
    switch (channel->kind) {
        case Channel::Kind::Position:
            // Parts that the channel does not animate keep what the object holds now, not its
            // rest.
            return object->SetLocalPosition(glm::mix(object->LocalPosition(), restVector + Vec3(value), parts));
        // Not masked by part: the three angles make up one turn, applied on top of the rest.
        case Channel::Kind::Rotation: return object->SetLocalRotation(restRotation * Euler(Vec3(value)));
        case Channel::Kind::Scale:
            return object->SetLocalScale(glm::mix(object->LocalScale(), restVector * Vec3(value), parts));
        case Channel::Kind::Active: return object->SetActive(IsOn(value));
        case Channel::Kind::Field: return WriteField(value);
    }
}

void PoseBinding::Target::WriteField(Vec4 value) {
    // The current value is read first to fill the parts that are not animated. The component is
    // told only once the new value is in place.
    std::visit([&](auto place) { Unpack(glm::mix(Pack(place), value, channel->parts), place); }, field);
    component->OnFieldChanged();
}

}  // namespace engine
