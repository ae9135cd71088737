#pragma once

#include <unordered_map>

#include "foundation/prelude.h"

namespace game {

/// Keeps inactive copies of templates for reuse, last in, first out. There is one to a scene; the static operations
/// find it, or make it when the scene has none.
class ObjectsPool : public Component {
public:
    struct PreCacheInfo {
        static void Describe(Schema<PreCacheInfo>& schema);

        const Template* original = nullptr;
        int PreCacheCount = 0;
    };

    static void Describe(Schema<ObjectsPool>& schema);

    static ObjectsPool& Instance();
    static bool IsExist();

    /// A copy under the parent, or in the world without one, at that local pose.
    static Ref<SceneObject> Pop(const Template* original, Ref<SceneObject> parent = nullptr, Vec3 position = kZero,
                                Quat rotation = {});
    static Ref<SceneObject> Pop(const Template* original, Vec3 position, Quat rotation);
    /// Deactivates and detaches the copy. A copy that already lies in the pool is left there.
    static void Push(Ref<SceneObject> copy);
    static void Push(Ref<SceneObject> copy, float gameSeconds);
    /// Destroys every copy that lies in the pool.
    static void ClearAllCached();

private:
    struct CopyRecord {
        const Template* original = nullptr;
        bool isCached = false;
    };

    void OnCreate() override;
    void OnStart() override;

    void Initialize();
    Ref<SceneObject> MakeCopy(const Template* original, Ref<SceneObject> parent, Vec3 position, Quat rotation);
    Ref<SceneObject> TakeCached(const Template* original);
    void Store(SceneObject& copy);
    static Routine PushLater(Ref<SceneObject> copy, float gameSeconds);

    std::vector<PreCacheInfo> precache;
    OrderedMap<const Template*, std::vector<Ref<SceneObject>>> mapCache;
    std::unordered_map<Ref<SceneObject>, CopyRecord> copies;  ///< Every copy ever made; never walked.
    bool isInitialized = false;
};

}  // namespace game
