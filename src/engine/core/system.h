#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// The moments of a frame at which systems run, in order. The comments say what the scene does in between.
enum class FramePhase {
    Input,
    Pointers,
    // OnStart; then, for each step of 0.02 s that is due, OnPhysicsStep and:
    Physics,
    // OnUpdate, routines.
    Navigation,
    Tweens,
    Animators,
    Sequences,
    // OnLateUpdate.
    Particles,
    Cameras,
    Layout,
    Draw,
    Audio,
    // End-of-frame routines, destruction.
};

/// A part of the engine that works every frame. It comes to life on the first `PerRuntime<T>()`.
/// While the application is paused only Input, Pointers, Layout, Draw and Audio are stepped.
class System : public Trackable {
public:
    virtual void Step(FramePhase phase) = 0;
};

/// The objects of which a runtime has one each. They are destroyed after the scene, the last made first.
class RuntimeLocals {
public:
    RuntimeLocals();
    ~RuntimeLocals();
    RuntimeLocals(const RuntimeLocals&) = delete;

    static bool Exists() { return current != nullptr; }

    template <class T>
    static T& Get() {
        static const size_t index = NextIndex();
        if (void* object = current && index < current->byIndex.size() ? current->byIndex[index] : nullptr) {
            return *static_cast<T*>(object);
        }
        RuntimeLocals& locals = Current();
        const auto object = std::make_shared<T>();
        locals.Add(index, object);
        if constexpr (std::is_base_of_v<System, T>) locals.systems.push_back(object.get());
        return *object;
    }

    void Step(FramePhase phase);

private:
    static size_t NextIndex();
    static RuntimeLocals& Current();
    void Add(size_t index, std::shared_ptr<void> object);

    inline static RuntimeLocals* current = nullptr;

    std::vector<void*> byIndex;
    std::vector<std::shared_ptr<void>> owned;  ///< In order of creation.
    std::vector<System*> systems;
};

/// The running runtime's one `T`, made on first use: what a static variable would be, if it did not outlive the game.
template <class T>
T& PerRuntime() {
    return RuntimeLocals::Get<T>();
}

}  // namespace engine
