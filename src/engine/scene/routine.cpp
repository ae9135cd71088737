/*
 * The waiting side of routines. Awaiting a `Wait` or a handle notes in the shared `RoutineState`
 * what must happen before the routine goes on. Awaiting another `Routine` moves `innermost` to its
 * frame, and the end of that frame moves it back, so that a resume always enters the deepest call.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->hasEnded;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    const Clock& clock = PerRuntime<Clock>();
    state->waitKind = wait.kind;
    state->wakeTime = (wait.kind == Wait::Kind::GameSeconds ? clock.game : clock.real) + std::max(0.0f, wait.seconds);
    state->waitFrame = clock.frame;
    return {};
}

Routine::promise_type::Join Routine::promise_type::await_transform(const RoutineHandle& other) {
    state->waitKind = Wait::Kind::Routine;
    state->awaited = other;
    // A routine that has already ended does not suspend the one that joins it.
    return {{}, !other.IsRunning()};
}

std::coroutine_handle<> Routine::promise_type::RunInner::await_suspend(Frame outer) const {
    RoutineState* state = outer.promise().state;
    inner.promise().state = state;
    inner.promise().outer = outer;
    state->innermost = inner;
    return inner;
}

void Routine::promise_type::RunInner::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Routine::promise_type::ReturnToOuter::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // The root has no outer frame, so control returns to whoever resumed the routine.
    if (!promise.outer) return std::noop_coroutine();
    promise.state->innermost = promise.outer;
    return promise.outer;
}

}  // namespace engine
