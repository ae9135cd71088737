#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The enabled components that override one hook, in the order in which they are to be called.
class HookList {
public:
    using Method = void (Component::*)();

    HookList(Component::Hook hook, Method method) : hook(hook), method(method) {}

    /// It is visited from the next run on, until it is disabled.
    void Offer(Component& component);
    void Run();
    bool HasArrivals() const { return !arrivals.empty(); }

    /// By execution order, then by arrival in the world.
    static bool RunsBefore(const Component* a, const Component* b);

private:
    bool Wants(const Component& component) const;
    void Tidy(std::vector<Ref<Component>>& list) const;

    Component::Hook hook;
    Method method;
    std::vector<Ref<Component>> listed;
    std::vector<Ref<Component>> arrivals;
};

}  // namespace engine
