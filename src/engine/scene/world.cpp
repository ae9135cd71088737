/*
 * Holds the scene's objects from arrival to destruction. `Adopt` numbers and indexes new objects,
 * spreads their active state and hands the components that wake to `Reconcile`. The frame calls
 * run the hook lists that `Enlist` offers components to, with outstanding starts first.
 * Destruction has two stages: `Doom` only marks and queues, and `DestroyDoomed` later runs the
 * `End` hooks for the whole queue before it frees memory, so hooks can still reach everything that
 * is going.
 */
#include "engine/scene/world.h"

namespace engine {

void World::Adopt(std::vector<std::unique_ptr<SceneObject>> newObjects) {
    const size_t first = objects.size();
    for (std::unique_ptr<SceneObject>& object : newObjects) {
        // Objects and components draw on one counter. Sorting by serial thus restores the order of
        // arrival, which `objects` loses when `Free` swaps entries.
        object->serial = ++lastSerial;
        // Must match the object's slot in `objects`, because `Free` removes it by this index.
        object->worldIndex = objects.size();
        for (const auto& component : object->components) Register(*component);
        objects.push_back(std::move(object));
    }
    // Everything is active before anything is created, so that the first `OnCreate` can find the last object.
    std::vector<Component*> woken;
    for (size_t i = first; i < objects.size(); ++i) objects[i]->PropagateActive(woken);
    Reconcile(std::move(woken));
}

void World::Register(Component& component) {
    component.serial = ++lastSerial;
    index.Add(component);
}

void World::Enlist(Component& component) {
    // With no `OnStart` to wait for, it counts as started at once.
    if (!(component.type->hooks & Component::kStart)) component.started = true;
    for (HookList* list : {&starts, &physicsSteps, &updates, &lateUpdates}) list->Offer(component);
}

void World::Reconcile(std::vector<Component*> components) {
    const auto order = [](const Component* component) { return component->type->executionOrder; };
    // The sort is stable, so components of equal execution order keep the order they came in,
    // which from `Adopt` is that of the hierarchy.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (Component* component : components) component->Reconcile();
}

void World::RunStarts() {
    while (starts.HasArrivals()) starts.Run();
}

void World::RunPhysicsSteps() {
    RunStarts();
    physicsSteps.Run();
}

void World::RunUpdates() {
    RunStarts();
    updates.Run();
}

void World::RunLateUpdates() {
    RunStarts();
    lateUpdates.Run();
}

void World::NotifyAll(const std::function<void(Component&)>& deliver) {
    for (const Ref<SceneObject>& object : FindObjects(&SceneObject::IsActive)) object->Notify(deliver);
}

void World::Doom(SceneObject& object) {
    // An object doomed twice is queued once.
    if (!std::exchange(object.doomed, true)) doomedObjects.push_back(&object);
}

void World::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.push_back(&component);
}

void World::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;

    // Every hook runs before anything is freed, and a hook may doom more.
    std::vector<SceneObject*> ended;
    // Indices stay valid when a hook dooms more and the queues grow. Waiting components go before
    // the next object.
    for (size_t object = 0, component = 0; object < doomedObjects.size() || component < doomedComponents.size();) {
        if (component < doomedComponents.size()) {
            End(*doomedComponents[component++]);
        } else {
            End(*doomedObjects[object++], ended);
        }
    }
    doomedObjects.clear();
    // These go while their objects still exist, since freeing a component reaches into its
    // object's list. `Free(ended)` then takes the components that are left.
    for (Component* component : std::exchange(doomedComponents, {})) Free(*component);
    Free(ended);
    index.Sweep();
}

void World::Clear(bool spareKept) {
    // The hooks of what goes may make new objects, or set old ones loose.
    const auto goes = [&](const SceneObject& object) { return !object.parent && !(spareKept && object.kept); };
    // Only roots are picked, as children end with their parent; `kept` on a child therefore does
    // not save it.
    for (auto roots = FindObjects(goes); !roots.empty(); roots = FindObjects(goes)) {
        for (const Ref<SceneObject>& root : roots) Doom(*root);
        DestroyDoomed();
    }
}

void World::End(SceneObject& object, std::vector<SceneObject*>& ended) {
    // An object may come up twice, once by itself and once through its parent.
    if (std::exchange(object.ending, true)) return;
    object.doomed = true;
    ended.push_back(&object);
    object.RefreshActive();
    for (size_t i = 0; i < object.components.size(); ++i) End(*object.components[i]);
    // A hook may relink children, so this walks a copy and passes over a child that has moved to
    // another parent.
    for (SceneObject* child : std::vector(object.children)) {
        if (child->parent == &object) End(*child, ended);
    }
}

void World::End(Component& component) {
    if (std::exchange(component.ended, true)) return;
    component.StopAllRoutines();
    component.Reconcile();
    // A component that was never created gets no `OnDestroy`.
    if (component.created) component.CallHook(&Component::OnDestroy);
}

void World::Free(Component& component) {
    index.NoteRemoval(*component.type);
    component.Expire();
    auto& siblings = component.object->components;
    const auto position = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Keeps the component alive until the return, so that its destructor runs when the list no
    // longer holds it.
    const std::unique_ptr<Component> last = std::move(*position);
    siblings.erase(position);
}

void World::Free(const std::vector<SceneObject*>& ended) {
    for (SceneObject* object : ended) {
        // Only the top of an ended branch is unlinked from a surviving parent. Links inside the
        // branch go with it.
        if (object->parent && !object->parent->ending) object->Link(nullptr);
        while (!object->components.empty()) Free(*object->components.back());
    }
    for (SceneObject* object : ended) {
        // The last object takes the freed slot. Of five objects with number 1 going, number 4 gets
        // index 1, the two swap, and `pop_back` frees the old one.
        const size_t position = object->worldIndex;
        objects.back()->worldIndex = position;
        std::swap(objects[position], objects.back());
        objects.pop_back();
    }
}

std::vector<void*> World::FindComponents(Reader::Caster cast, Inactive inactive, size_t limit) {
    std::vector<Component*> found;
    for (const ComponentIndex::List* list : index.Matching(cast)) {
        const size_t before = found.size();
        for (const Ref<Component>& component : *list) {
            if (!component || (inactive == Inactive::Skip && !component->object->active) || component->IsDoomed())
                continue;
            found.push_back(component.Get());
            // The limit applies to each list, and again after the sort. With a limit of 1 and two
            // lists that begin at serials 12 and 7, both are found and 7 is returned. This relies
            // on each list being in serial order.
            if (found.size() - before == limit) break;
        }
    }
    std::ranges::sort(found, {}, &Component::serial);
    std::vector<void*> result(std::min(found.size(), limit));
    std::transform(found.begin(), found.begin() + std::ssize(result), result.begin(), cast);
    return result;
}

std::vector<Ref<SceneObject>> World::FindObjects(const std::function<bool(const SceneObject&)>& matches) const {
    std::vector<Ref<SceneObject>> found;
    for (const auto& object : objects) {
        if (matches(*object)) found.push_back(*object);
    }
    std::ranges::sort(found, {}, [](const Ref<SceneObject>& object) { return object->serial; });
    return found;
}

}  // namespace engine
