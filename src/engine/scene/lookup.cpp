/*
 * Answers searches by passing them to the world, with a condition that picks the objects by name,
 * tag or place in the hierarchy.
 */
#include "engine/scene/lookup.h"

#include "engine/core/system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool IsFindable(const SceneObject& object, Inactive inactive) {
    // `Inactive::Include` lets inactive objects through, but doomed ones stay hidden either way.
    return (inactive == Inactive::Include || object.IsActive()) && !object.IsDoomed();
}

}  // namespace

std::vector<void*> FindComponents(Reader::Caster cast, Inactive inactive, size_t limit) {
    return PerRuntime<World>().FindComponents(cast, inactive, limit);
}

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
    const auto found = PerRuntime<World>().FindObjects(
        [&](const SceneObject& object) { return object.Name() == name && IsFindable(object, inactive); });
    // Of several objects with the name, the one created first is returned.
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive) {
    return PerRuntime<World>().FindObjects(
        [&](const SceneObject& object) { return object.Tag() == tag && IsFindable(object, inactive); });
}

std::vector<Ref<SceneObject>> RootObjects() {
    return PerRuntime<World>().FindObjects(
        [](const SceneObject& object) { return !object.Parent() && !object.IsDoomed(); });
}

}  // namespace engine
