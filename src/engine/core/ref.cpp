/*
 * Gives each trackable object a slot with a generation counter, and recycles slots through a free
 * list. Handles remember the generation they saw, so raising the counter ends all of them at once.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <deque>
#include <memory>

namespace engine {

/// The generation counters. They belong to the process, so that a handle that outlives its runtime still tests
/// false; nothing can be learnt from them but that.
struct Trackable::Slots {
    static Slots& Instance() {
        static Slots slots;
        return slots;
    }

    // A deque, because handles point at the slots and growth at its end does not move them.
    std::deque<Lifetime::Slot> all;
    Lifetime::Slot* firstFree = nullptr;
};

Trackable::Trackable() {
    Slots& slots = Slots::Instance();
    life.slot = slots.firstFree ? slots.firstFree : &slots.all.emplace_back();
    life.generation = life.slot->generation;
    // A new slot has no successor, so this leaves the empty list empty.
    slots.firstFree = life.slot->nextFree;
}

Trackable::~Trackable() {
    Expire();
}

void Trackable::Expire() {
    // The destructor calls this again after an early end; a second pass would list the slot twice
    // or end its next user's handles.
    if (!life.IsAlive()) return;
    Slots& slots = Slots::Instance();
    ++life.slot->generation;
    life.slot->nextFree = slots.firstFree;
    slots.firstFree = life.slot;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searches back from the first `<`, so that `a::B<c::D>` gives `B<c::D>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    // Drops the `*` that ends the name of a pointer type.
    name.pop_back();
    throw DeadReference(
        fmt::format("followed a reference to a {} that {}", name, wasSet ? "is destroyed" : "is not set"));
}

}  // namespace engine
