#pragma once

#include "engine/scene/scene_object.h"

// Searches of the whole world, kept objects included. Results are in order of creation, which for a scene's own
// objects is hierarchy order. `T` is a component class or an interface; the search goes through an index of types.
namespace engine {

std::vector<void*> FindComponents(Reader::Caster cast, Inactive inactive, size_t limit);

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    return SceneObject::AsRefs<T>(FindComponents(Reader::Cast<T>, inactive, SIZE_MAX));
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<void*> found = FindComponents(Reader::Cast<T>, inactive, 1);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> RootObjects();

}  // namespace engine
