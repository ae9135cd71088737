/*
 * Hands out copies of templates and takes them back for reuse. Pop takes the newest live copy from
 * its template's stack in mapCache, or instantiates one; Push finds the copy's template through
 * its record in copies and puts it back on that stack. The two containers must agree: isCached is
 * true just while the copy lies on a stack. The static operations reach the pool through one
 * shared reference, which Instance or OnCreate fills.
 */
#include "foundation/pool/objects_pool.h"

namespace game {
namespace {

struct PoolInUse {
    Ref<ObjectsPool> pool;
};

Ref<ObjectsPool>& InUse() {
    return PerRuntime<PoolInUse>().pool;
}

}  // namespace

REGISTER_TYPE(ObjectsPool);

void ObjectsPool::PreCacheInfo::Describe(Schema<PreCacheInfo>& schema) {
    schema.Field("template", &PreCacheInfo::original);
    schema.Field("PreCacheCount", &PreCacheInfo::PreCacheCount);
}

void ObjectsPool::Describe(Schema<ObjectsPool>& schema) {
    schema.Field("precache", &ObjectsPool::precache);
}

ObjectsPool& ObjectsPool::Instance() {
    Ref<ObjectsPool>& pool = InUse();
    if (!pool) pool = FindComponent<ObjectsPool>();
    if (!pool) pool = SceneObject::Create("[ObjectsPool](Auto created)").AddComponent<ObjectsPool>();
    // Called here as well as in OnCreate, so the precached copies exist whichever comes first.
    pool->Initialize();
    return *pool;
}

bool ObjectsPool::IsExist() {
    // Looks only at the stored reference, so a pool in the scene that has not registered yet
    // doesn't count, and none is made.
    return static_cast<bool>(InUse());
}

Ref<SceneObject> ObjectsPool::Pop(const Template* original, Ref<SceneObject> parent, Vec3 position, Quat rotation) {
    if (!original) {
        Log::Error("ObjectsPool: null prefab!");
        return nullptr;
    }
    ObjectsPool& pool = Instance();
    const Ref<SceneObject> copy = pool.TakeCached(original);
    if (!copy) return pool.MakeCopy(original, parent, position, rotation);

    copy->SetParent(parent);
    // Only position and rotation are replaced; the copy keeps the local scale that it has by now.
    copy->SetLocalPose(position, rotation, copy->LocalScale());
    // Comes last, so that the copy wakes under its new parent and at its new place.
    copy->SetActive(true);
    return copy;
}

Ref<SceneObject> ObjectsPool::Pop(const Template* original, Vec3 position, Quat rotation) {
    return Pop(original, nullptr, position, rotation);
}

void ObjectsPool::Push(Ref<SceneObject> copy) {
    if (!copy) return Log::Error("ObjectsPool: null obj to push!");
    Instance().Store(*copy);
}

void ObjectsPool::Push(Ref<SceneObject> copy, float gameSeconds) {
    Instance().StartRoutine(PushLater(copy, gameSeconds));
}

void ObjectsPool::ClearAllCached() {
    ObjectsPool& pool = Instance();
    for (const auto& [original, stack] : pool.mapCache) {
        for (const Ref<SceneObject>& copy : stack) {
            // The record goes with the copy. Copies in use keep theirs, and can still be pushed
            // later.
            pool.copies.erase(copy);
            Destroy(copy);
        }
    }
    pool.mapCache.clear();
}

void ObjectsPool::OnCreate() {
    // The first pool to register stays in use; a later one is reported in OnStart.
    if (!InUse()) InUse() = this;
    Initialize();
}

void ObjectsPool::OnStart() {
    if (InUse() != this) Log::Error("We has more than one ObjectsPool!");
}

void ObjectsPool::Initialize() {
    // The flag is up before the first copy is made, so a call that comes back in while copies are
    // being instantiated returns at once.
    if (std::exchange(isInitialized, true)) return;
    for (const PreCacheInfo& entry : precache) {
        if (!entry.original) {
            Log::Error("ObjectsPool: null prefab in precache!");
            continue;
        }
        for (int i = 0; i < entry.PreCacheCount; ++i) {
            if (const Ref<SceneObject> copy = MakeCopy(entry.original, nullptr, kZero, {})) Store(*copy);
        }
    }
}

Ref<SceneObject> ObjectsPool::MakeCopy(const Template* original, Ref<SceneObject> parent, Vec3 position,
                                       Quat rotation) {
    const Ref<SceneObject> copy = Instantiate(original, position, rotation, parent);
    if (copy) copies[copy] = {original};
    return copy;
}

Ref<SceneObject> ObjectsPool::TakeCached(const Template* original) {
    std::vector<Ref<SceneObject>>& stack = mapCache[original];
    // Copies that were destroyed while they lay on the stack are dropped with their records until
    // a live one turns up. Null sends Pop on to MakeCopy.
    while (!stack.empty()) {
        const Ref<SceneObject> copy = stack.back();
        stack.pop_back();
        if (copy && !copy->IsDoomed()) {
            copies[copy].isCached = false;
            return copy;
        }
        copies.erase(copy);
    }
    return nullptr;
}

void ObjectsPool::Store(SceneObject& copy) {
    const auto record = copies.find(copy);
    if (record == copies.end()) {
        Log::Error("ObjectsPool: Push object what not in pool! ");
    } else if (!std::exchange(record->second.isCached, true)) {
        mapCache[record->second.original].push_back(copy);
    }
    // Reached for an object without a record too: it is logged, yet still deactivated and
    // detached.
    copy.SetActive(false);
    copy.SetParent(nullptr);
}

Routine ObjectsPool::PushLater(Ref<SceneObject> copy, float gameSeconds) {
    co_await Seconds(gameSeconds);
    if (copy) Push(copy);
}

}  // namespace game
