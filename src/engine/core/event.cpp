/*
 * Edits and searches a listener list that is copied on write: changes here go through `Editable`,
 * while a call in progress walks the list it started with.
 */
#include "engine/core/event.h"

namespace engine {

void EventBase::Unsubscribe(const Trackable* owner) {
    if (!listeners) return;
    std::erase_if(Editable(), [&](const Listener& listener) { return listener.owner == owner->Life(); });
}

void EventBase::Add(Listener listener) {
    Listeners& list = Editable();
    // Sweeps out the entries of destroyed owners, which would otherwise pile up.
    std::erase_if(list, [](const Listener& old) { return !old.owner.IsAlive(); });
    list.push_back(std::move(listener));
}

void EventBase::Remove(const Trackable* owner, MethodId method) {
    if (!listeners) return;
    std::erase_if(Editable(), [&](const Listener& it) { return it.owner == owner->Life() && it.method == method; });
}

bool EventBase::Contains(const Trackable* owner, MethodId method) const {
    const auto matches = [&](const Listener& it) { return it.owner == owner->Life() && it.method == method; };
    return listeners && std::ranges::any_of(*listeners, matches);
}

EventBase::Listeners& EventBase::Editable() {
    if (!listeners) {
        listeners = std::make_shared<Listeners>();
    } else if (listeners.use_count() > 1) {
        // Another holder, such as the snapshot in `Invoke`, keeps the old list; changing it in
        // place would invalidate that loop's iterators.
        listeners = std::make_shared<Listeners>(*listeners);
    }
    return *listeners;
}

}  // namespace engine
