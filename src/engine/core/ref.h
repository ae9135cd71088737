#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Names one object for as long as it lives, and nothing afterwards.
class Lifetime {
public:
    bool IsAlive() const { return slot && slot->generation == generation; }
    /// Whether it ever named an object.
    bool IsSet() const { return slot != nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;

    struct Slot {
        uint64_t generation = 0;
        Slot* nextFree = nullptr;
    };

    Slot* slot = nullptr;
    uint64_t generation = 0;
};

/// The base of whatever a `Ref` may point to, and of whatever may own a subscription or a callback.
/// A copy is a new object with a lifetime of its own.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    Lifetime Life() const { return life; }

protected:
    /// Ends every handle to this object ahead of its destructor.
    void Expire();

private:
    struct Slots;

    Lifetime life;
};

/// Thrown on following a `Ref` that is empty or whose target is gone.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

/// A checked, non-owning handle: false once its target is destroyed, and it throws when followed then.
/// `T` is a `Trackable` or an interface of one, and needs to be complete only where a handle is made.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : target(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Trackable, T>) {
            life = static_cast<const Trackable*>(object)->Life();
        } else {
            life = dynamic_cast<const Trackable&>(*object).Life();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : target(other.Get()), life(other.Life()) {}

    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive()) ThrowDeadReference(typeid(T*), life.IsSet());
        return *target;
    }
    /// Null when the handle tests false. The pointer is not checked again: do not keep it.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    /// The same object as another of its types; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    Lifetime Life() const { return life; }

    /// Handles are equal when they name the same object, living or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life == other.Life();
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    friend struct std::hash<Ref>;

    T* target = nullptr;
    Lifetime life;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return std::hash<T*>()(ref.target); }
};
