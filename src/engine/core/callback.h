#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace engine {

/// A function that belongs to an owner: calling it does nothing when it is empty or the owner is gone.
///
///     fader.Hide({this, &Teleport::Arrive});
///     ads.Show({this, [this](bool watched) { ... }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `function` takes the arguments, or none at all.
    template <class F>
    Callback(const Trackable* owner, F function) : owner(owner->Life()) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            call = std::move(function);
        } else {
            call = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    template <class T, class Method, class Base>
    Callback(T* owner, Method Base::*method) : owner(owner->Life()) {
        call = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method Base::*, T*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        };
    }

    explicit operator bool() const { return owner.IsAlive(); }
    Lifetime Owner() const { return owner; }

    /// The function may replace or destroy this callback while it runs.
    void operator()(Args... args) const {
        if (owner.IsAlive()) std::function{call}(args...);
    }

private:
    Lifetime owner;
    std::function<void(Args...)> call;
};

}  // namespace engine
