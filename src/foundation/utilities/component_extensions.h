#pragma once

#include "foundation/prelude.h"

namespace engine {
class Joint;
}

namespace game {

namespace BrenvikExtensions {

/// Empty for a missing object.
template <class T>
Ref<T> GetOrAddComponent(Ref<SceneObject> object) {
    if (!object) return nullptr;
    const Ref<T> existing = object->GetComponent<T>();
    return existing ? existing : Ref<T>(object->AddComponent<T>());
}

}  // namespace BrenvikExtensions

namespace ComponentExtensions {

/// Gives the destination's component of the source's exact type, added when missing, the source's authored fields.
Ref<Component> CopyComponentFrom(Ref<SceneObject> destination, const Component& source);

/// Adds a joint of the source's kind and settings, connected to nothing yet.
Joint& CopyJoint(SceneObject& destination, const Joint& source);

}  // namespace ComponentExtensions

namespace SceneObjectExtensions {

/// Active or not.
template <class T>
std::vector<Ref<T>> FindObjectsOfTypeAll() {
    return FindComponents<T>(Inactive::Include);
}

}  // namespace SceneObjectExtensions
}  // namespace game
