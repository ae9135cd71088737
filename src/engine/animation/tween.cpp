/*
 * Plays the tweens. A `Tween` handle and the system's list share one `TweenState`: the handle's
 * setters write to it, and the system steps it in each `Tweens` phase. A state first waits for its
 * `previous`, then counts `elapsed` through the delay and the duration. It ends completed, killed
 * or with its target gone, and the system then drops it from the list.
 */
#include "engine/animation/tween.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

struct TweenState {
    enum class Status { Active, Completed, Killed };

    bool IsActive() const { return status == Status::Active && target.IsAlive(); }
    void Step();
    void Complete();

    Lifetime target;
    float duration = 0;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    Ease ease = Ease::OutQuad;
    Curve curve;
    float delay = 0;
    bool realTime = false;
    Callback<> onComplete;
    std::shared_ptr<TweenState> previous;
    float elapsed = 0;
    Status status = Status::Active;

private:
    void Show(float t);
    float Overrun() const { return std::max(elapsed - delay - duration, 0.0f); }
};

void TweenState::Step() {
    if (!previous) {
        elapsed += realTime ? Time::RealDelta() : Time::Delta();
    } else if (previous->status == Status::Completed) {
        // Takes over the time by which the previous tween ran past its end, so a chain does not
        // lose part of a frame at each link: 0.52 seconds into a tween of 0.5, the next starts at
        // 0.02. A tween completed early hands over 0.
        elapsed = std::exchange(previous, nullptr)->Overrun();
    } else {
        // Neither completed nor active means killed or without its target, and then this one can
        // never start.
        if (!previous->IsActive()) status = Status::Killed;
        return;
    }

    // Tested before the delay, so a duration of 0 completes here and never reaches the division
    // below.
    if (elapsed >= delay + duration) {
        Complete();
    } else if (elapsed >= delay) {
        Show((elapsed - delay) / duration);
    }
}

void TweenState::Complete() {
    // Whatever it waits for ends first, back through the whole chain, so this tween begins from
    // the values that the earlier ones leave. If the previous one cannot complete, this one is
    // killed.
    if (const auto before = std::exchange(previous, nullptr)) {
        before->Complete();
        if (before->status != Status::Completed) status = Status::Killed;
    }
    // The callback of the previous tween may have killed this one or destroyed its target.
    if (!IsActive()) return;
    // Set before the callback runs, so a callback that completes the same target again does not
    // enter this tween twice.
    status = Status::Completed;
    Show(1);
    Guarded("a tween's callback", onComplete);
}

void TweenState::Show(float t) {
    Guarded("a tween", [&] {
        // Made at the first showing and then kept, so the starting value is read after the delay
        // and after any previous tween.
        if (!apply) apply = begin();
        apply(curve.IsEmpty() ? Eased(ease, t) : curve.Evaluate(t));
    });
}

namespace {

class TweenSystem : public System {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }

    /// Visits the tweens that exist now, the oldest first; `visit` may start others.
    template <class Visit>
    void ForEachActive(Visit visit) {
        // Goes by index because a visit may add tweens and so move the vector's storage. The count
        // is taken first, so new ones wait for the next pass.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            if (tweens[i]->IsActive()) visit(*tweens[i]);
        }
    }

    void Step(FramePhase phase) override {
        if (phase != FramePhase::Tweens) return;
        ForEachActive([](TweenState& tween) { tween.Step(); });
        // Erased only after the pass, so the indices hold during it. A waiting tween still reaches
        // an erased one through `previous`.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
    }

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace

Tween::Tween(const Trackable& target, float duration, std::function<Apply()> begin)
    : state(std::make_shared<TweenState>()) {
    state->target = target.Life();
    state->duration = duration;
    state->begin = std::move(begin);
    PerRuntime<TweenSystem>().Add(state);
}

Tween Tween::SetEase(Ease ease) const {
    state->ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    state->delay = seconds;
    return *this;
}

Tween Tween::RealTime() const {
    state->realTime = true;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Then(Tween next) const {
    next.state->previous = state;
    // `next` is already in the system's list, and `previous` holds it back. Real time is passed on
    // as it stands at this call, so `RealTime` has to come before `Then` to reach the next tween.
    next.state->realTime |= state->realTime;
    return next;
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (IsActive()) state->status = TweenState::Status::Killed;
}

void Tween::Complete() const {
    // A copy, since the callback may overwrite this handle.
    if (IsActive()) std::shared_ptr {
            state
            } -> Complete();
}

void Tweens::Kill(const Trackable& target) {
    PerRuntime<TweenSystem>().ForEachActive([life = target.Life()](TweenState& tween) {
        if (tween.target == life) tween.status = TweenState::Status::Killed;
    });
}

void Tweens::Complete(const Trackable& target) {
    PerRuntime<TweenSystem>().ForEachActive([life = target.Life()](TweenState& tween) {
        if (tween.target == life) tween.Complete();
    });
}

}  // namespace engine
