/*
 * Builds the layers, states, transitions and clips of a state machine from JSON. `Read` merges the
 * file over its base, then reads the parameters, and only then the layers, because states and
 * transitions look parameters up by name. Those names become indexes while reading, and one that
 * is not found fails there. All clips of a controller share one list of channels, which grows as
 * the clips are read.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <sstream>

namespace engine {
namespace {

constexpr float kDefaultFade = 0.15f;

template <class T>
T ValueOr(const Json& json, std::string_view key, T fallback) {
    const Json* value = json.Find(key);
    return value ? Reader().Get<T>(*value) : fallback;
}

/// The items of a member that is a list, the member itself when it is not, and nothing when it is absent.
std::span<const Json> OneOrMany(const Json& json, std::string_view key) {
    const Json* value = json.Find(key);
    if (!value) return {};
    return value->IsList() ? std::span(value->Items()) : std::span(value, 1);
}

/// Adds the lists and tables of `own` to those of `base`.
Json Extend(Json base, const Json& own) {
    for (const auto& [key, value] : own.Members()) {
        const Json* inherited = base.Find(key);
        // Merging goes one level deep. A base with the states Idle and Run, extended by a file
        // with Run and Jump, gives Idle, the file's Run as a whole, and Jump. Lists are appended,
        // and anything else replaces the inherited value.
        Json merged = inherited ? *inherited : value;
        if (inherited && value.IsObject()) {
            for (const Json::Member& member : value.Members()) merged.Set(member.key, member.value);
        } else if (inherited && value.IsList()) {
            for (const Json& item : value.Items()) merged.Append(item);
        } else {
            merged = value;
        }
        base.Set(key, std::move(merged));
    }
    return base;
}

AnimatorController::Parameter ReadParameter(const Json::Member& member) {
    const auto& [name, value] = member;
    if (value.IsBool()) return {name, value.Bool() ? 1.0f : 0.0f};
    if (value.IsNumber()) return {name, static_cast<float>(value.Number())};
    // The text "trigger" is the only one accepted; the parameter starts at 0 and is marked, so
    // that a rewind of the animator clears it.
    if (value.Text() != "trigger") value.FailExpecting("a number, a flag or \"trigger\"");
    return {name, 0, true};
}

size_t StateNamed(const Json& name, const AnimatorController::Layer& layer) {
    const std::optional<size_t> state = layer.FindState(name.Text());
    if (!state) name.Fail(fmt::format("there is no state \"{}\"", name.Text()));
    return *state;
}

template <class T>
std::optional<size_t> IndexOfName(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

}  // namespace

REGISTER_TYPE(AnimatorController);

bool AnimatorController::Condition::Holds(std::span<const float> values) const {
    switch (test) {
        // Exact comparison suits flags and triggers, which are 0 or 1.
        case Test::Equal: return values[parameter] == value;
        case Test::NotEqual: return values[parameter] != value;
        case Test::Less: return values[parameter] < value;
        case Test::Greater: return values[parameter] > value;
    }
    return false;
}

std::optional<size_t> AnimatorController::Layer::FindState(std::string_view name) const {
    return IndexOfName(states, name);
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOfName(parameters, name);
}

void AnimatorController::Read(const Json& json, Reader& reader) {
    AllowOnlyFields(json, {"type", "base", "takesOver", "parameters", "states", "transitions", "layers"});
    const Json* base = json.Find("base");
    // The base's `source` already has its own base merged in, so one step covers a longer chain.
    // Only this file's fields are checked above, as the base had its own checked when it was read.
    source = base ? Extend(reader.Get<const AnimatorController*>(*base)->source, json) : json;

    takesOver = ValueOr(source, "takesOver", false);
    if (const Json* authored = source.Find("parameters")) {
        for (const Json::Member& member : authored->Members()) parameters.push_back(ReadParameter(member));
    }
    // The top level is itself the first layer; those under "layers" follow in order.
    layers.push_back(ReadLayer(source));
    for (const Json& layer : OneOrMany(source, "layers")) {
        AllowOnlyFields(layer, {"states", "transitions"});
        layers.push_back(ReadLayer(layer));
    }
}

AnimatorController::Layer AnimatorController::ReadLayer(const Json& json) {
    const std::vector<Json::Member>& states = json.At("states").Members();
    if (states.empty()) json.Fail("a state machine needs a state");

    Layer layer;
    // All states get their names first, so that "next" can name a later state. The vector has also
    // stopped growing by then, so the reference passed to `ReadState` stays valid.
    for (const Json::Member& state : states) layer.states.push_back({.name = state.key});
    for (size_t i = 0; i < states.size(); ++i) ReadState(states[i].value, layer, layer.states[i]);
    for (const Json& transition : OneOrMany(json, "transitions")) {
        layer.transitions.push_back(ReadTransition(transition, layer));
    }
    return layer;
}

void AnimatorController::ReadState(const Json& json, const Layer& layer, State& state) {
    state.speed = ValueOr(json, "speed", 1.0f);
    if (const Json* parameter = json.Find("blend")) {
        AllowOnlyFields(json, {"blend", "clips", "speed", "loop"});
        state.blendParameter = ParameterNamed(parameter->Text(), *parameter);
        // A blend goes round without end and gets no next state, so its clips are read as looping
        // too.
        state.loops = true;
        for (const Json& clip : json.At("clips").Items()) {
            AllowOnlyFields(clip, {"at", "length", "ease", "keys", "events"});
            const auto at = static_cast<float>(clip.At("at").Number());
            // Keeps the clips in strictly rising order: with 0, 0.5 and 0.5 the third is refused.
            if (!state.clips.empty() && at <= state.clips.back().at) clip.Fail("\"at\" must rise from clip to clip");
            state.clips.push_back({at, Clip(clip, true, channels)});
        }
        if (state.clips.empty()) json.Fail("a blend needs a clip");
        return;
    }

    AllowOnlyFields(json, {"length", "ease", "keys", "events", "speed", "loop", "next", "fade"});
    state.loops = ValueOr(json, "loop", false);
    // A plain state is its own single clip: the clip reads its length, keys and events from the
    // state's JSON, and sits at 0.
    state.clips.push_back({0, Clip(json, state.loops, channels)});
    if (const Json* next = json.Find("next")) state.next = StateNamed(*next, layer);
    state.fadeToNext = ValueOr(json, "fade", kDefaultFade);
}

AnimatorController::Transition AnimatorController::ReadTransition(const Json& json, const Layer& layer) const {
    AllowOnlyFields(json, {"from", "to", "fade", "after", "when"});
    Transition transition{.to = StateNamed(json.At("to"), layer),
                          .fade = ValueOr(json, "fade", kDefaultFade),
                          .after = ValueOr(json, "after", 0.0f)};
    // Without "from" the list stays empty, which stands for any state.
    for (const Json& from : OneOrMany(json, "from")) transition.from.push_back(StateNamed(from, layer));
    for (const Json& condition : OneOrMany(json, "when")) transition.conditions.push_back(ReadCondition(condition));
    return transition;
}

// Accepts three forms: "!Grounded" holds when the parameter equals 0, "Grounded" when it does not,
// and "Speed > 0.1" compares with the number. Words are split at spaces, so "Speed>0.1" is looked
// up as one parameter name.
AnimatorController::Condition AnimatorController::ReadCondition(const Json& json) const {
    using enum Condition::Test;
    const OrderedMap<std::string_view, Condition::Test> tests{
        {"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}};

    std::istringstream words(json.Text());
    std::string name, sign;
    float value = 0;
    words >> name;
    if (name.starts_with('!')) return {ParameterNamed(name.substr(1), json), Equal, 0};
    if (!(words >> sign)) return {ParameterNamed(name, json), NotEqual, 0};
    if (!tests.contains(sign) || !(words >> value)) json.FailExpecting("a comparison such as \"Speed > 0.1\"");
    return {ParameterNamed(name, json), *tests.Find(sign), value};
}

size_t AnimatorController::ParameterNamed(std::string_view name, const Json& place) const {
    const std::optional<size_t> parameter = FindParameter(name);
    if (!parameter) place.Fail(fmt::format("there is no parameter \"{}\"", name));
    return *parameter;
}

}  // namespace engine
