/*
 * Takes a component through its life. `Reconcile` compares what the component should be with what
 * it was last told, and calls the hooks that close the gap. Hooks go through `CallHook`, which
 * logs what they throw, so the state has already changed even when a hook fails.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before creation only the flag is kept, as `Reconcile` would otherwise run `OnCreate` too
    // early.
    if (created) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (object->IsActive() && !ended)
        return PerRuntime<RoutineScheduler>().Start(std::move(routine), type->name, routines);
    if (!IsDoomed()) Log::Warning("{} cannot start a routine: \"{}\" is inactive", type->name, object->Path());
    return {};
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that the loop walks a copy of its own whatever stopping a
    // routine sets off.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void* Component::FindField(std::string_view name, const std::type_info& fieldType) {
    const FieldInfo* field = type->FindField(name);
    // The type must match exactly: an `int` field is not found as a `float`.
    return field && field->value->type == fieldType ? type->Address(dynamic_cast<void*>(this), *field) : nullptr;
}

void Component::Reconcile() {
    if (!created && !ended && object->IsActive()) {
        // Set before the hook, so that a `SetEnabled` inside `OnCreate` does not create it a
        // second time.
        created = true;
        CallHook(&Component::OnCreate);
    }
    // Worked out after `OnCreate`, which may have disabled the component or deactivated its
    // object. If a nested call has already made it live, the next line returns and `OnEnable` is
    // not repeated.
    const bool shouldBeLive = created && enabled && !ended && object->IsActive();
    if (std::exchange(live, shouldBeLive) == shouldBeLive) return;
    if (live) PerRuntime<World>().Enlist(*this);
    CallHook(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::CallHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::Error("Exception in {} of \"{}\": {}", type->name, object->Path(), CurrentExceptionText());
    }
}

void Destroy(Ref<Component> component) {
    if (component) PerRuntime<World>().Doom(*component);
}

}  // namespace engine
