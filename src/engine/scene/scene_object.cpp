/*
 * Keeps the hierarchy of objects and two things that follow from it: whether an object is active,
 * and its pose in the world. A change of parent or switch sets the active flags of the subtree
 * first and has the affected components reconciled afterwards. Poses are lazy: a change marks the
 * subtree stale, and the next read computes the pose from the parent's. Lookups by name go breadth
 * first, lookups by component depth first.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/scene/lookup.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Takes the first step off a path.
std::string_view PopStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // "Arm/Hand" gives "Arm" and leaves "Hand". The last step has no slash after it, so the length
    // is capped at what is left.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

/// Breadth first, so that the nearest wins. `accept` gives what to answer for an object of the name, or nothing.
template <class Accept>
Ref<SceneObject> SearchByName(std::vector<SceneObject*> queue, std::string_view name, const SceneObject* searched,
                              Accept accept) {
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        // This subtree was covered by an earlier search, so neither it nor its children are
        // queued.
        if (object == searched) continue;
        if (object->Name() == name) {
            // When `accept` finds nothing, the search goes on: another object of the same name may
            // have the rest of the path.
            if (const Ref<SceneObject> found = accept(*object)) return found;
        }
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

float DivideOrZero(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y), DivideOrZero(value.z, divisor.z)};
}

}  // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    std::vector<std::unique_ptr<SceneObject>> batch;
    SceneObject& object = *batch.emplace_back(new SceneObject());
    object.name = std::move(name);
    // The world must take the object before it gets its parent, since without a serial it cannot
    // become active.
    PerRuntime<World>().Adopt(std::move(batch));
    object.SetParent(parent, Keep::LocalPose);
    return object;
}

std::string SceneObject::Path() const {
    return parent && !parent->isStage ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

// Only the object that was doomed carries the flag, so those below it learn of it from their
// ancestors.
bool SceneObject::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    SceneObject* target = newParent.Get();
    if (target == parent || ending) return;
    if (target && target->IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot lie below itself", Path()));
    // What is handed to an object in the midst of its destruction goes with it.
    if (target && target->ending) PerRuntime<World>().Doom(*this);

    if (keep == Keep::WorldPose) {
        // These depend on the old parent, so they are read before `Link`.
        const Vec3 position = Position(), scale = Scale();
        const Quat rotation = Rotation();
        Link(target);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. The field is set
        // directly; the `SetPosition` that follows sees to it that the pose is marked stale.
        localScale = parent ? DivideOrZero(scale, parent->Scale()) : scale;
        SetPosition(position);
        SetRotation(rotation);
    } else {
        Link(target);
    }
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    std::vector<SceneObject*>& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already out of the list here, so among four siblings an index of 9 is clamped
    // to 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Steps match direct children only. An empty path gives the object itself, and ".." at a root
// gives null.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    while (object && !path.empty()) {
        const std::string_view step = PopStep(path);
        if (step == "..") {
            object = object->parent && !object->parent->isStage ? object->parent : nullptr;
        } else if (step != ".") {
            const auto child = std::ranges::find(object->children, step, &SceneObject::name);
            object = child == object->children.end() ? nullptr : *child;
        }
    }
    return object;
}

Ref<SceneObject> SceneObject::FindNearest(std::string_view objectName) const {
    const auto itself = [](SceneObject& object) { return Ref<SceneObject>(object); };
    return SearchByName({const_cast<SceneObject*>(this)}, objectName, nullptr, itself);
}

Ref<SceneObject> SceneObject::Resolve(std::string_view path) const {
    std::string_view rest = path;
    const std::string_view first = PopStep(rest);
    if (first.empty()) return nullptr;
    if (first == "." || first == "..") return FindChild(path);

    const auto followRest = [rest](SceneObject& start) { return start.FindChild(rest); };
    const SceneObject* searched = nullptr;
    // Widens the search one ancestor at a time and skips the branch just searched. At the end
    // `searched` is the topmost object, which the search of the other roots skips in turn.
    for (auto* scope = const_cast<SceneObject*>(this); scope; searched = scope, scope = scope->parent) {
        if (const Ref<SceneObject> found = SearchByName({scope}, first, searched, followRest)) return found;
    }
    // What is still being built sees only its own scene or template.
    if (searched->isStage) return nullptr;
    std::vector<SceneObject*> roots;
    for (const Ref<SceneObject>& root : RootObjects()) roots.push_back(root.Get());
    return SearchByName(std::move(roots), first, searched, followRest);
}

Vec3 SceneObject::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    // Normalizing keeps rounding errors from growing when a rotation is set again and again.
    SetLocalRotation(parent ? glm::normalize(Inverse(parent->Rotation()) * value) : value);
}

// Undoes the ancestors' transforms from the root down, then its own move, turn and scale. For an
// unturned root at x = 10 with scale 2, a world x of 14 gives 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(Inverse(localRotation) * (inParent - localPosition), localScale);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    // An object that the world has not taken yet only holds the component, without registering it.
    if (serial == 0) return component;
    PerRuntime<World>().Register(component);
    component.Reconcile();
    return component;
}

void SceneObject::Notify(const std::function<void(Component&)>& deliver) {
    // A hook may add components or switch the object off. The count leaves newcomers out, and
    // `active` is tested again before each call.
    for (size_t i = 0, count = components.size(); i < count && active; ++i) {
        Component& component = *components[i];
        if (component.created && !component.ended) Guarded(component.type->name, [&] { deliver(component); });
    }
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (!type.isComponent || !type.create) throw std::logic_error(type.name + " cannot be made as a component");
    Component& component = *components.emplace_back(static_cast<Component*>(type.create().release()));
    component.object = this;
    component.type = &type;
    // The flag spares `MarkPoseStale` the walk over the components when none of them has this
    // hook.
    hasPoseListeners |= (type.hooks & Component::kPoseChanged) != 0;
    return component;
}

void SceneObject::Link(SceneObject* newParent) {
    // Piles give up their last child first, so search from the back.
    if (parent) parent->children.erase(std::find(parent->children.rbegin(), parent->children.rend(), this).base() - 1);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (!poseIsStale) MarkPoseStale();
}

// The components are collected first and reconciled after the walk, when the flags of the whole
// subtree agree.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    World::Reconcile(std::move(affected));
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const bool shouldBeActive = serial != 0 && activeSelf && !ending && (!parent || parent->active);
    // The state of those below depends on this flag and their own switches, so if it did not
    // change, the walk can end here.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : children) child->PropagateActive(affected);
}

// Listeners hear of the step from fresh to stale, not of every move: until the pose is read again,
// further changes call nobody.
void SceneObject::MarkPoseStale() {
    poseIsStale = true;
    for (SceneObject* child : children) {
        if (!child->poseIsStale) child->MarkPoseStale();
    }
    if (!hasPoseListeners) return;
    for (const auto& component : components) {
        if (component->created && !component->ended) component->OnPoseChanged();
    }
}

void SceneObject::RefreshPose() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // `LocalToWorld` also brings the parent's `worldRotation` up to date, so it must come
        // before the next line reads that field.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    poseIsStale = false;
}

void* SceneObject::FindOnSelf(Reader::Caster cast) const {
    for (const auto& component : components) {
        if (void* found = component->doomed ? nullptr : cast(component.get())) return found;
    }
    return nullptr;
}

void* SceneObject::FindAbove(Reader::Caster cast) const {
    void* found = FindOnSelf(cast);
    return found || !parent ? found : parent->FindAbove(cast);
}

void* SceneObject::FindBelow(Reader::Caster cast, Inactive inactive) const {
    void* found = FindOnSelf(cast);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        // `IsSearched` looks at the child's own switch, not at `active`, so a search that starts
        // below an inactive ancestor still finds something.
        if ((*child)->IsSearched(inactive)) found = (*child)->FindBelow(cast, inactive);
    }
    return found;
}

// Lists an object's own components before those of its children, child by child, which gives
// hierarchy order.
std::vector<void*> SceneObject::Collect(Reader::Caster cast, bool below, Inactive inactive) const {
    std::vector<void*> all;
    for (const auto& component : components) {
        if (void* found = component->doomed ? nullptr : cast(component.get())) all.push_back(found);
    }
    if (!below) return all;
    for (const SceneObject* child : children) {
        if (child->IsSearched(inactive))
            std::ranges::copy(child->Collect(cast, true, inactive), std::back_inserter(all));
    }
    return all;
}

void Destroy(Ref<SceneObject> object) {
    if (object) PerRuntime<World>().Doom(*object);
}

}  // namespace engine
