#pragma once

#include "engine/content/schema.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;
struct Collision;

/// A piece of behaviour or data on a scene object, which owns it. A subclass may override any hook, at any access
/// level; what a hook throws is logged and the frame goes on. In content, every component takes "enabled".
class Component : public Trackable {
public:
    /// A subclass hides this to have its hooks called before (lower) or after (higher) those of other types.
    static constexpr int kExecutionOrder = 0;

    Component();
    Component(const Component&) = delete;
    ~Component() override;

    SceneObject& Object() const { return *object; }
    const TypeInfo& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsActiveAndEnabled() const { return live; }
    /// Whether it goes at the end of this frame. Lookups no longer find it.
    bool IsDoomed() const { return doomed || object->IsDoomed(); }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, but not when this
    /// component is only disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// An authored field by name; null when there is none of that type. Call `OnFieldChanged` after writing to it.
    template <class M>
    M* FindField(std::string_view name) {
        return static_cast<M*>(FindField(name, typeid(M)));
    }

    /// After the fields of all objects of its scene or template are read, active or not. Other components have not
    /// been created yet. What it throws is reported as an error of the content.
    virtual void OnLoaded() {}
    /// Only the content check calls this, after `OnLoaded`. It throws to report content that cannot work.
    virtual void Validate() const {}
    /// When its object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before its first update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Whatever is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// The world pose is out of date, through a change to the object or an ancestor. It is said once until the pose is
    /// next read, in the middle of the change: only take note, and read the pose later.
    virtual void OnPoseChanged() {}
    /// An animation wrote to an authored field.
    virtual void OnFieldChanged() {}

    /// The hooks that only the types that override them are visited for.
    enum Hook : unsigned { kStart = 1, kPhysicsStep = 2, kUpdate = 4, kLateUpdate = 8, kPoseChanged = 16 };

    template <class T>
    static void Classify(TypeInfo& info) {
        // An override is either out of reach from here, or a member of another class.
        constexpr bool keepsStart = requires {
            Inherited(&T::OnStart);
        };
        constexpr bool keepsPhysicsStep = requires {
            Inherited(&T::OnPhysicsStep);
        };
        constexpr bool keepsUpdate = requires {
            Inherited(&T::OnUpdate);
        };
        constexpr bool keepsLateUpdate = requires {
            Inherited(&T::OnLateUpdate);
        };
        constexpr bool keepsPoseChanged = requires {
            Inherited(&T::OnPoseChanged);
        };
        info.isComponent = true;
        info.executionOrder = T::kExecutionOrder;
        info.hooks = !keepsStart * kStart | !keepsPhysicsStep * kPhysicsStep | !keepsUpdate * kUpdate |
                     !keepsLateUpdate * kLateUpdate | !keepsPoseChanged * kPoseChanged;
    }

private:
    friend class HookList;
    friend class ObjectBuilder;
    friend class SceneObject;
    friend class World;

    static void Inherited(void (Component::*)());

    void* FindField(std::string_view name, const std::type_info& fieldType);
    /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` the present state calls for.
    void Reconcile();
    void CallHook(void (Component::*hook)());

    SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    uint64_t serial = 0;  ///< Order of arrival in the world, which within a scene or template is hierarchy order.
    std::vector<RoutineHandle> routines;
    unsigned listedHooks = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool doomed = false;
    bool ended = false;
};

/// Destroys the component at the end of the frame. Nothing happens for one that is already gone.
void Destroy(Ref<Component> component);

}  // namespace engine
