#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/reader.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

/// Whether a lookup also finds what lies on inactive objects.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene's hierarchy: a transform and the components on it. The world owns it.
class SceneObject final : public Trackable {
public:
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// A new, empty, active object at its parent's origin.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// The names from its root down, for messages.
    std::string Path() const;

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }
    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    /// Lets a root object, with everything below it, survive scene loads.
    void KeepAcrossScenes() { kept = true; }
    /// Whether it goes at the end of this frame. Searches of the world and of its ancestors no longer find it.
    bool IsDoomed() const;

    // The hierarchy.

    Ref<SceneObject> Parent() const { return parent; }
    /// Null makes it a root. It becomes the last child.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    /// Copy the list before a walk that adds or moves children; destroying them is safe.
    const std::vector<SceneObject*>& Children() const { return children; }
    int SiblingIndex() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The descendant at a path of children's names, such as "Arm/Hand".
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The nearest object of that name: this one or any descendant.
    Ref<SceneObject> FindNearest(std::string_view objectName) const;
    /// Follows a path as content writes it. "." is this object and ".." its parent. A path that starts with a name
    /// starts at the nearest object of that name: below this one, else below its parent, and so on up to the scene.
    Ref<SceneObject> Resolve(std::string_view path) const;

    // The pose, relative to the parent.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { SetLocalPose(value, localRotation, localScale); }
    void SetLocalRotation(Quat value) { SetLocalPose(localPosition, value, localScale); }
    void SetLocalScale(Vec3 value) { SetLocalPose(localPosition, localRotation, value); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
        localPosition = position;
        localRotation = rotation;
        localScale = scale;
        if (!poseIsStale) MarkPoseStale();
    }

    // The pose in the world.

    const Mat4& LocalToWorld() const {
        if (poseIsStale) RefreshPose();
        return localToWorld;
    }
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const {
        if (poseIsStale) RefreshPose();
        return worldRotation;
    }
    /// The product of the scales down the hierarchy, which ignores shear.
    Vec3 Scale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(LocalToWorld(), local); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. In the lookups `T` is a component class or an interface, and the order is hierarchy order.

    /// On an active object the component gets its `OnCreate` and `OnEnable` before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindOnSelf(Reader::Cast<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return AsRefs<T>(Collect(Reader::Cast<T>, false, Inactive::Include));
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindAbove(Reader::Cast<T>));
    }
    /// On this object, active or not, or on a descendant.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindBelow(Reader::Cast<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return AsRefs<T>(Collect(Reader::Cast<T>, true, inactive));
    }

    /// How a system delivers a hook: calls `deliver` for each created component, enabled or not, for as long as the
    /// object is active. What a call throws is logged.
    void Notify(const std::function<void(Component&)>& deliver);

    template <class T>
    static std::vector<Ref<T>> AsRefs(const std::vector<void*>& found) {
        std::vector<Ref<T>> refs;
        for (void* each : found) refs.emplace_back(static_cast<T*>(each));
        return refs;
    }

private:
    friend class ObjectBuilder;
    friend class World;

    SceneObject();

    Component& Attach(const TypeInfo& type);
    void Link(SceneObject* newParent);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void MarkPoseStale();
    void RefreshPose() const;

    bool IsSearched(Inactive inactive) const { return !doomed && (activeSelf || inactive == Inactive::Include); }
    void* FindOnSelf(Reader::Caster cast) const;
    void* FindAbove(Reader::Caster cast) const;
    void* FindBelow(Reader::Caster cast, Inactive inactive) const;
    std::vector<void*> Collect(Reader::Caster cast, bool below, Inactive inactive) const;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = kOne;
    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
    mutable bool poseIsStale = true;  ///< When set, it is set on every descendant too.
    bool hasPoseListeners = false;
    bool activeSelf = true;
    bool active = false;
    bool kept = false;
    bool doomed = false;
    bool ending = false;   ///< Its destruction has begun.
    bool isStage = false;  ///< The stand-in parent of a scene or a copy that is still being built.

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
    uint64_t serial = 0;  ///< 0 until the world takes it.
    size_t worldIndex = 0;
};

/// Destroys the object and everything below it at the end of the frame. Nothing happens for one that is already gone.
void Destroy(Ref<SceneObject> object);

}  // namespace engine
