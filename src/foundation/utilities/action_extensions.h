#pragma once

#include "foundation/prelude.h"

namespace game::ActionExtensions {

void LogListenerFailure();

/// Raises the event without ever failing the caller: what a listener throws is logged, and ends this one delivery.
template <class... Args>
void SafeInvoke(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    try {
        event.Invoke(args...);
    } catch (...) {
        LogListenerFailure();
    }
}

template <class... Args>
void SafeInvoke(const Callback<Args...>& callback, std::type_identity_t<Args>... args) {
    try {
        callback(args...);
    } catch (...) {
        LogListenerFailure();
    }
}

template <class Method>
bool IsEventHandlerRegistered(const EventBase& event, const Trackable* owner, Method method) {
    return event.IsSubscribed(owner, method);
}

}  // namespace game::ActionExtensions
