/*
 * Plays animator controllers on scene objects. Enabling an animator hands it to one driver per
 * runtime, which in the Animators phase advances its layers by the frame's time, writes the mixed
 * pose to the objects and then fires the clip events that came due. In the Cameras phase the
 * driver writes any pose that went stale since. The playing state lives in a `Playback` made on
 * first use, and its binding to the objects follows at the first pose. An animator whose
 * controller takes over silences those on the objects below it until it is disabled.
 */
#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/animation/pose_binding.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<const ClipEvent*> AllEvents(const AnimatorController& controller) {
    std::vector<const ClipEvent*> events;
    for (const auto& layer : controller.Layers()) {
        for (const auto& state : layer.states) {
            // The span starts at -1 because `CollectEvents` leaves out its lower bound, and events
            // at 0 must count.
            for (const auto& [at, clip] : state.clips) clip.CollectEvents(-1, clip.Length(), events);
        }
    }
    return events;
}

template <class Has>
void Require(const AnimatorController* controller, std::string_view kind, std::initializer_list<std::string_view> names,
             Has has) {
    for (std::string_view name : names) {
        // Without a controller the first name already fails, so `has` may use the controller
        // freely.
        if (!controller || !has(name)) throw ContentError(fmt::format("its animator lacks the {} \"{}\"", kind, name));
    }
}

}  // namespace

struct Animator::Playback {
    explicit Playback(const AnimatorController& controller) {
        for (const auto& parameter : controller.Parameters()) parameters.push_back(parameter.initial);
        Rewind(controller);
    }

    // Puts every layer back to its start and drops pending triggers, while the other parameters
    // keep what the game set.
    void Rewind(const AnimatorController& controller) {
        layers.clear();
        for (const auto& layer : controller.Layers()) layers.emplace_back(controller, layer);
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (controller.Parameters()[i].isTrigger) parameters[i] = 0;
        }
        isPoseStale = true;
    }

    std::vector<float> parameters;
    std::vector<LayerPlayer> layers;
    /// Made at the first pose, when the objects that others create with the scene are there.
    std::optional<PoseBinding> binding;
    Pose pose;
    Pose below;
    bool isPoseStale = true;
    std::vector<Ref<Animator>> riders;  ///< Those that it has taken over.
};

/// Steps the enabled animators, in the order in which they were enabled.
class Animator::Driver : public System {
public:
    void Add(Animator& animator) {
        // The flag keeps an animator from being listed, and so stepped, twice when it is disabled
        // and enabled again between two clean-ups.
        if (!std::exchange(animator.isDriven, true)) animators.emplace_back(animator);
    }

    void Step(FramePhase phase) override {
        if (phase == FramePhase::Animators) {
            ForEachRunning([](Animator& animator) { animator.Step(); });
            // The assignment inside the test clears `isDriven` on whatever leaves the list, so
            // that its next `OnEnable` can list it again.
            std::erase_if(animators, [](const Ref<Animator>& animator) {
                return !animator || !(animator->isDriven = animator->IsActiveAndEnabled());
            });
        } else if (phase == FramePhase::Cameras) {
            // What was enabled or played later in the frame must not be drawn in its old pose.
            ForEachRunning([](Animator& animator) {
                if (animator.Player()->isPoseStale) animator.ShowPose();
            });
        }
    }

private:
    template <class Visit>
    void ForEachRunning(Visit visit) {
        // Counts by index because a visit may enable animators, which grows the list and would
        // invalidate iterators; the newcomers are visited in the same pass.
        for (size_t i = 0; i < animators.size(); ++i) {
            Animator* animator = animators[i].Get();
            if (!animator || !animator->IsActiveAndEnabled() || animator->takenOverBy) continue;
            Guarded("an animator", [&] { visit(*animator); });
        }
    }

    std::vector<Ref<Animator>> animators;
};

REGISTER_TYPE(Animator);

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::controller).Required();
    schema.Field("speed", &Animator::speed);
    schema.Field("realTime", &Animator::realTime);
    schema.Operation("PlayState", &Animator::PlayFromStart);
    schema.Operation("SetTrigger", &Animator::Fire);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(state, 0, normalizedTime);
}

void Animator::Enter(std::string_view state, float fade, float normalizedTime) {
    // `Player()` is asked first, as it makes the playback, or gives null without a controller.
    for (size_t i = 0; Player() && i < playback->layers.size(); ++i) {
        if (const auto index = controller->Layers()[i].FindState(state)) {
            playback->layers[i].Enter(*index, fade, normalizedTime);
            playback->isPoseStale = true;
            return;
        }
    }
    Log::Error("The animator of {} has no state \"{}\"", Object().Path(), state);
}

bool Animator::IsInState(std::string_view state) const {
    const auto isThere = [state](const LayerPlayer& layer) { return layer.Current().name == state; };
    return Player() && std::ranges::any_of(playback->layers, isThere);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!Player()) return;
    if (const auto index = controller->FindParameter(name)) playback->parameters[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = Player() ? controller->FindParameter(name) : std::nullopt;
    return index ? playback->parameters[*index] : 0;
}

void Animator::RequireStates(std::initializer_list<std::string_view> states) const {
    Require(controller, "state", states, [this](std::string_view name) {
        return std::ranges::any_of(controller->Layers(),
                                   [name](auto& layer) { return layer.FindState(name).has_value(); });
    });
}

void Animator::RequireParameters(std::initializer_list<std::string_view> names) const {
    Require(controller, "parameter", names, [this](std::string_view name) { return controller->FindParameter(name); });
}

void Animator::RequireEvents(std::initializer_list<std::string_view> operations) const {
    Require(controller, "event", operations, [this](std::string_view name) {
        return std::ranges::count(AllEvents(*controller), name, &ClipEvent::operation) > 0;
    });
}

void Animator::Validate() const {
    if (!controller) return;
    if (!controller->TakesOver()) PoseBinding::Validate(Object(), controller->Channels());
    for (const ClipEvent* event : AllEvents(*controller)) event->Validate(Object());
}

void Animator::OnEnable() {
    if (controller) PerRuntime<Driver>().Add(*this);
}

void Animator::OnDisable() {
    if (!playback) return;
    playback->Rewind(*controller);
    if (!controller->TakesOver()) return;

    // The rest pose is written while the binding still exists. Dropping the binding makes the next
    // pose bind again, and so take over the riders anew.
    ShowRest();
    playback->binding.reset();
    for (const Ref<Animator>& rider : std::exchange(playback->riders, {})) {
        // Another animator may have claimed the rider since, and its claim must stand.
        if (rider && rider->takenOverBy == this) rider->takenOverBy = nullptr;
    }
}

Animator::Playback* Animator::Player() const {
    if (!playback && controller) playback = std::make_unique<Playback>(*controller);
    return playback.get();
}

void Animator::Step() {
    const float seconds = speed * (realTime ? Time::RealDelta() : Time::Delta());
    std::vector<const ClipEvent*> due;
    for (LayerPlayer& layer : Player()->layers) layer.Advance(seconds, playback->parameters, due);
    ShowPose();
    // Events fire last, once every layer has advanced and the pose is written: an operation may
    // disable this animator, which rebuilds `layers`. The events themselves belong to the
    // controller's clips and outlive that.
    for (const ClipEvent* event : due) event->Fire(Object());
}

void Animator::ShowPose() {
    if (!playback->binding) Bind();
    Playback& p = *playback;
    p.isPoseStale = false;
    p.pose = p.binding->Rest();
    // Each layer is mixed over the result of those before it: `below` holds that result unchanged
    // while the layer writes to `pose`.
    for (LayerPlayer& layer : p.layers) {
        p.below = p.pose;
        layer.Mix(p.parameters, *p.binding, p.below, p.pose);
    }
    p.binding->Write(p.pose);
}

void Animator::ShowRest() {
    if (playback && playback->binding) playback->binding->Write(playback->binding->Rest());
}

void Animator::Bind() {
    if (controller->TakesOver()) {
        for (const Ref<Animator>& rider : Object().GetComponentsInChildren<Animator>()) {
            // Animators on this very object, itself included, are not taken over.
            if (&rider->Object() == &Object()) continue;
            // The rider goes back to rest before the binding below is made, so its last pose does
            // not linger in the objects.
            rider->ShowRest();
            rider->takenOverBy = this;
            playback->riders.push_back(rider);
        }
    }
    playback->binding.emplace(Object(), controller->Channels());
}

}  // namespace engine
