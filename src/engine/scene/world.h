#pragma once

#include "engine/scene/component_index.h"
#include "engine/scene/hook_list.h"

namespace engine {

/// Owns every scene object, calls the per-frame hooks and carries out destruction.
/// The game reaches it through `SceneObject`, `Destroy` and the lookups.
class World {
public:
    /// Takes finished objects, listed in hierarchy order, and wakes the active ones.
    void Adopt(std::vector<std::unique_ptr<SceneObject>> newObjects);
    void Register(Component& component);
    /// Puts a component that has just been enabled on the lists of its per-frame hooks.
    void Enlist(Component& component);
    /// Brings the components up to date with their objects' active state, in execution order.
    static void Reconcile(std::vector<Component*> components);

    void RunStarts();
    // Each of these first starts what has not started.
    void RunPhysicsSteps();
    void RunUpdates();
    void RunLateUpdates();
    /// Delivers a hook to every created component on an active object.
    void NotifyAll(const std::function<void(Component&)>& deliver);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DestroyDoomed();
    /// Destroys every object, or all that are not kept across scenes.
    void Clear(bool spareKept);

    std::vector<void*> FindComponents(Reader::Caster cast, Inactive inactive, size_t limit);
    /// In order of arrival.
    std::vector<Ref<SceneObject>> FindObjects(const std::function<bool(const SceneObject&)>& matches) const;

private:
    void End(SceneObject& object, std::vector<SceneObject*>& ended);
    static void End(Component& component);
    void Free(Component& component);
    void Free(const std::vector<SceneObject*>& ended);

    std::vector<std::unique_ptr<SceneObject>> objects;  ///< In no order.
    ComponentIndex index;
    uint64_t lastSerial = 0;

    HookList starts{Component::kStart, &Component::OnStart};
    HookList physicsSteps{Component::kPhysicsStep, &Component::OnPhysicsStep};
    HookList updates{Component::kUpdate, &Component::OnUpdate};
    HookList lateUpdates{Component::kLateUpdate, &Component::OnLateUpdate};

    std::vector<SceneObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
};

}  // namespace engine
