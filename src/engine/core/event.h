#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Ends every subscription of the owner.
    void Unsubscribe(const Trackable* owner);
    /// Ends the owner's subscriptions of that method.
    template <class Method>
    void Unsubscribe(const Trackable* owner, Method method) {
        Remove(owner, IdOf(method));
    }
    template <class Method>
    bool IsSubscribed(const Trackable* owner, Method method) const {
        return Contains(owner, IdOf(method));
    }
    void Clear() { listeners.reset(); }

protected:
    /// The bytes of a pointer to a method; all zero for any other function.
    using MethodId = std::array<uintptr_t, 2>;

    struct Listener {
        Lifetime owner;
        MethodId method;
        std::shared_ptr<const void> callback;
    };
    using Listeners = std::vector<Listener>;

    template <class F>
    static MethodId IdOf([[maybe_unused]] const F& function) {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<F>) {
            static_assert(sizeof function <= sizeof id);
            std::memcpy(id.data(), &function, sizeof function);
        }
        return id;
    }

    void Add(Listener listener);

    /// Shared with the calls in progress, and copied before a change while there are any.
    std::shared_ptr<Listeners> listeners;

private:
    void Remove(const Trackable* owner, MethodId method);
    bool Contains(const Trackable* owner, MethodId method) const;
    Listeners& Editable();
};

/// Calls its listeners in the order of subscription, on a snapshot: one that comes or goes during a call counts from
/// the next. A subscription ends with its owner, so nobody has to unsubscribe in order to be destroyed.
template <class... Args>
class Event : public EventBase {
public:
    /// `function` is a method of the owner or a lambda; it takes the event's arguments, or none at all.
    template <class T, class F>
    void Subscribe(T* owner, F function) {
        const MethodId id = IdOf(function);
        Add({owner->Life(), id, std::make_shared<Callback<Args...>>(owner, std::move(function))});
    }

    /// What a listener throws reaches the caller, and the listeners after it are not called.
    void Invoke(Args... args) const {
        const std::shared_ptr<const Listeners> snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            (*static_cast<const Callback<Args...>*>(listener.callback.get()))(args...);
        }
    }
};

}  // namespace engine
