/*
 * Runs one layer's state machine and blends its states into a pose. `Advance` first takes at most
 * one transition, then shifts the fade weights, then moves every playing state on in time; `Mix`
 * afterwards poses the states with those times and weights. Time is counted in lengths of the
 * state, so that clips of different lengths blend in step. States that are fading out keep moving
 * but call no events.
 */
#include "engine/animation/layer_player.h"

#include "engine/animation/pose_binding.h"

namespace engine {
namespace {

using State = AnimatorController::State;

/// The two clips around a state's blend value; the same one twice at either end, and for a plain state.
struct Blend {
    Blend(const State& state, std::span<const float> parameters) {
        const float value = state.blendParameter ? parameters[*state.blendParameter] : 0;
        // Needs at least one clip, sorted by `at`. With clips at 0, 1 and 3, the value 1.5 falls
        // between the last two with a share of 0.25.
        const auto above = std::ranges::upper_bound(state.clips, value, {}, &State::BlendedClip::at);
        const auto& from = above == state.clips.begin() ? *above : *(above - 1);
        const auto& to = above == state.clips.end() ? from : *above;
        low = &from.clip;
        high = &to.clip;
        share = InverseLerp(from.at, to.at, value);
    }

    // Halfway between clips of 1 and 2 seconds, a lap takes 1.5 seconds for both.
    float Length() const { return Lerp(low->Length(), high->Length(), share); }
    const Clip& Strongest() const { return share < 0.5f ? *low : *high; }

    const Clip* low = nullptr;
    const Clip* high = nullptr;
    float share = 0;
};

/// Between two normalised times; `from` itself counts only with `includeStart`.
void CollectEvents(const Clip& clip, bool loops, float from, float to, bool includeStart,
                   std::vector<const ClipEvent*>& due) {
    constexpr float kInstant = 1e-4f;
    // A state that does not loop and has run out would otherwise be searched again at each
    // advance.
    if (clip.Events().empty() || (!loops && from >= 1 && !includeStart)) return;
    const int firstLap = loops ? FloorToInt(from) : 0, lastLap = loops ? FloorToInt(to) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const auto start = static_cast<float>(lap);
        // `Clip::CollectEvents` leaves out its lower bound, so a little is taken off where the
        // start itself counts. A clip of 2 seconds going from 0.8 to 1.3 gives the events after
        // 1.6 in the first lap, then those from 0 to 0.6 in the second.
        const float after = lap > firstLap ? -kInstant : (from - start) * clip.Length() - (includeStart ? kInstant : 0);
        clip.CollectEvents(after, (to - start) * clip.Length(), due);
    }
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorController& controller, const AnimatorController::Layer& layer)
    : controller(&controller), layer(&layer), playing(1) {}

void LayerPlayer::Enter(size_t state, float fade, float normalizedTime) {
    fadeLeft = fade;
    // Has to come before the push, which gives full weight to a state that finds the list empty.
    // With a fade the state starts at 0 and `AdvanceFade` raises it.
    if (fade <= 0) playing.clear();
    playing.push_back({state, normalizedTime, playing.empty() ? 1.0f : 0.0f});
}

void LayerPlayer::Advance(float seconds, std::span<float> parameters, std::vector<const ClipEvent*>& due) {
    TakeTransition(parameters);
    AdvanceFade(seconds);
    for (Playing& each : playing) {
        const State& state = layer->states[each.state];
        const Blend blend(state, parameters);
        // A state without length would divide by zero. It jumps to its end and is treated as not
        // looping, so its events are called once and not at every advance.
        const bool isInstant = blend.Length() <= 0;
        const float to = isInstant ? 1 : each.time + seconds * state.speed / blend.Length();
        if (&each == &playing.back()) {
            CollectEvents(blend.Strongest(), state.loops && !isInstant, each.time, to, !each.hasAdvanced, due);
        }
        each.time = to;
        each.hasAdvanced = true;
    }
}

void LayerPlayer::TakeTransition(std::span<float> parameters) {
    // The first transition that applies wins, and only its own triggers are used up.
    for (const AnimatorController::Transition& transition : layer->transitions) {
        if (!Applies(transition, parameters)) continue;
        for (const AnimatorController::Condition& condition : transition.conditions) {
            if (IsTrigger(condition)) parameters[condition.parameter] = 0;
        }
        return Enter(transition.to, transition.fade, 0);
    }
    if (Current().next && NormalizedTime() >= 1) Enter(*Current().next, Current().fadeToNext, 0);
}

bool LayerPlayer::Applies(const AnimatorController::Transition& transition, std::span<const float> parameters) const {
    const size_t current = playing.back().state;
    if (NormalizedTime() < transition.after) return false;
    if (!std::ranges::all_of(transition.conditions, [&](const auto& each) { return each.Holds(parameters); })) {
        return false;
    }
    // A listed source may be the target itself, which restarts the state.
    if (!transition.from.empty()) return std::ranges::find(transition.from, current) != transition.from.end();
    // A flag that stays set must not restart its state every frame.
    return transition.to != current ||
           std::ranges::any_of(transition.conditions, [this](const auto& each) { return IsTrigger(each); });
}

bool LayerPlayer::IsTrigger(const AnimatorController::Condition& condition) const {
    return controller->Parameters()[condition.parameter].isTrigger;
}

void LayerPlayer::AdvanceFade(float seconds) {
    if (playing.size() == 1) return;
    // Scaling by what is left of the fade makes it linear. With 0.4 seconds left, a step of 0.1
    // keeps 0.75 of the old weight; the next step keeps two thirds of that, which is 0.5. The
    // newest state gets what the others lose, so the sum holds.
    const float kept = seconds < fadeLeft ? 1 - seconds / fadeLeft : 0;
    fadeLeft -= seconds;
    for (Playing& each : playing) each.weight *= kept;
    playing.back().weight += 1 - kept;

    constexpr float kUnnoticeable = 1e-3f;
    while (playing.size() > 1 && playing.front().weight < kUnnoticeable) playing.erase(playing.begin());
    // Gives back the little weight that went with the dropped states.
    if (playing.size() == 1) playing.back().weight = 1;
}

void LayerPlayer::Mix(std::span<const float> parameters, PoseBinding& binding, const Pose& below, Pose& pose) {
    for (Playing& each : playing) {
        const State& state = layer->states[each.state];
        const Blend blend(state, parameters);
        const float phase = state.loops ? Repeat(each.time, 1) : Clamp01(each.time);
        for (const auto& [clip, share] : {std::pair(blend.low, 1 - blend.share), std::pair(blend.high, blend.share)}) {
            // The game may have moved the targets since they were last written, so a newly entered
            // state must reach them even where its values equal the last ones written.
            if (!each.hasPosed) binding.Invalidate(*clip);
            if (share > 0) clip->Mix(phase * clip->Length(), each.weight * share, binding.Rest(), below, pose);
        }
        each.hasPosed = true;
    }
}

}  // namespace engine
