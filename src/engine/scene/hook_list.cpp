/*
 * Calls one hook on the components that want it, in a steady order. `Offer` queues newcomers in
 * `arrivals`, and the next `Run` merges them into the sorted `listed`. The bit in `listedHooks`
 * marks a component as being in either list, which prevents duplicates.
 */
#include "engine/scene/hook_list.h"

namespace engine {

void HookList::Offer(Component& component) {
    if (!(component.type->hooks & hook) || (component.listedHooks & hook) || !Wants(component)) return;
    component.listedHooks |= hook;
    arrivals.push_back(component);
}

void HookList::Run() {
    Tidy(listed);
    Tidy(arrivals);
    const auto order = [](const auto& a, const auto& b) { return RunsBefore(a.Get(), b.Get()); };
    std::ranges::sort(arrivals, order);
    const auto firstArrival = listed.insert(listed.end(), arrivals.begin(), arrivals.end());
    // Only the newcomers are sorted. The older entries are in order already, so a merge is enough.
    std::inplace_merge(listed.begin(), firstArrival, listed.end(), order);
    arrivals.clear();

    // Components offered by these hooks go to `arrivals`, so `listed` does not change under the
    // loop.
    for (const Ref<Component>& entry : listed) {
        Component& component = *entry;
        // Asked again, because a hook earlier in this run may have disabled the component.
        if (!Wants(component)) continue;
        if (hook == Component::kStart) component.started = true;
        // One that has not had its `OnStart` yet is passed over but stays listed.
        if (component.started) component.CallHook(method);
    }
}

bool HookList::RunsBefore(const Component* a, const Component* b) {
    // Order -1 with serial 9 runs before order 0 with serial 2; the serial only settles ties.
    return std::pair(a->type->executionOrder, a->serial) < std::pair(b->type->executionOrder, b->serial);
}

bool HookList::Wants(const Component& component) const {
    return component.live && !(hook == Component::kStart && component.started);
}

void HookList::Tidy(std::vector<Ref<Component>>& list) const {
    std::erase_if(list, [this](const Ref<Component>& component) {
        if (!component) return true;
        if (Wants(*component)) return false;
        // Cleared so that `Offer` accepts the component again once it is re-enabled.
        component->listedHooks &= ~hook;
        return true;
    });
}

}  // namespace engine
