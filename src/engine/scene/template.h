#pragma once

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct ObjectRecipe;

/// An authored object with its components and children, to make copies of. An object is written:
///
///     {
///       "template": "Props/Well",             // start from another template; the rest overrides it
///       "name": "Old well", "tag": "", "active": true,
///       "position": [0, 0, 2], "rotation": [0, 90, 0], "scale": 1,
///       "Well": {"delay": 1},                 // a capitalised key is a component; null removes an inherited one
///       "BoxCollider#2": {},                  // a second component of one type
///       "overrides": {"Roof/Flag": {...}},    // changes to inherited descendants; null removes one
///       "children": [...],                    // added after the inherited ones
///       "at": [[4, 0, 2], [8, 0, 1, 90, 1.5]] // among children: a copy at each [x, y, z, turn about y, scale]
///     }
class Template : public Asset {
public:
    static constexpr std::array kFolders{"templates"};

    Template();
    ~Template() override;

    /// Null while it is still being read.
    const ObjectRecipe* Recipe() const { return recipe.get(); }

private:
    void Read(const Json& json, Reader& reader) override;

    std::unique_ptr<ObjectRecipe> recipe;
};

/// A copy at its authored local pose, with `OnCreate` and `OnEnable` done if it is active.
/// Empty, with an error in the log, when the template is missing or broken. A broken one is told at its first copy in
/// the run only, and is not tried again; a broken asset that several templates use is told once.
Ref<SceneObject> Instantiate(const Template* original, Ref<SceneObject> parent = nullptr);
/// The same at a pose relative to the parent, or in the world without one.
Ref<SceneObject> Instantiate(const Template* original, Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr);
Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent = nullptr);

/// The same, giving the component of the copy's root.
template <class T, class... Args>
Ref<T> Instantiate(Args&&... args) {
    const Ref<SceneObject> copy = Instantiate(std::forward<Args>(args)...);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

}  // namespace engine
