#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "world/things/thing_config.h"

namespace engine {
class Outline;
enum class OutlineMode;
}  // namespace engine

namespace game {

enum class ThingState { Default = 0, Dropped = 100 };

struct ThingOutlineOptions {
    Color OutlineColor;
    engine::OutlineMode OutlineMode{};
    float OutlineWidth = 0;
};

/// One resource item. Its own pose is the truth; a visual borrowed from the pool mirrors it.
/// It never knows its holder, and changes holder only through `ThingsPositionManager::MoveToNewOwner`.
class Thing : public std::enable_shared_from_this<Thing> {
public:
    Thing(const ThingConfig& config, Vec3 position, Quat rotation, Vec3 scale, game::ThingState state);
    Thing(const Thing&) = delete;

    const ThingConfig* Config() const { return config; }
    const game::ThingType* ThingType() const { return config->ThingType; }
    /// Whether both are of one kind.
    bool IsEqualThing(const Thing* other) const { return other && IsEqualThing(other->config); }
    bool IsEqualThing(const ThingConfig* other) const { return other && other->ThingType == ThingType(); }

    game::ThingState ThingState() const { return thingState; }
    /// Another state swaps the visual.
    void SetThingState(game::ThingState state);
    const std::optional<game::ThingOutlineOptions>& ThingOutlineOptions() const { return thingOutlineOptions; }
    void SetThingOutlineOptions(std::optional<game::ThingOutlineOptions> options);
    Ref<SceneObject> Visual() const { return currentVisualObject; }

    Ref<SceneObject> Parent() const { return parent; }
    /// Keeps the world position and rotation, and the local scale.
    void SetParent(Ref<SceneObject> newParent);
    /// Settles under the parent at once, at that local pose.
    void Attach(Ref<SceneObject> newParent, Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    void PlayPunchTween();
    /// Grows from nothing, then punches.
    void PlayCreationTween();

    bool IsDestroyed() const { return isDestroyed; }
    /// The visual stays, and goes on with its flight, for `delay` game seconds.
    void Destroy(float delay = 0);

    Event<Thing&> OnBeforeDestroy;

private:
    friend class ThingsPositionManager;

    static constexpr size_t kNoFlight = SIZE_MAX;

    void UpdateVisual();
    void UpdateOutline();
    void RemoveOutline();
    void ReturnVisual();
    static Routine ReturnVisualLater(ThingPtr thing, float delay);
    void StopTweens();
    /// Destroyed, with nothing left to see.
    bool IsGone() const { return isDestroyed && !currentVisualObject; }

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale;
    Ref<SceneObject> currentVisualObject;
    bool isDestroyed = false;
    game::ThingState thingState;
    size_t flightIndex = kNoFlight;  ///< Its place among the manager's tasks.
    const ThingConfig* config;
    Ref<SceneObject> parent;
    Tween growth;
    Tween punch;
    std::optional<game::ThingOutlineOptions> thingOutlineOptions;
    Ref<Outline> outlineComponent;
};

}  // namespace game
