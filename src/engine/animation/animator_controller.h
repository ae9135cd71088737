#pragma once

#include "engine/animation/clip.h"
#include "engine/content/asset.h"

namespace engine {

/// The state machines that an `Animator` plays, with their clips. docs/animation.md tells how one is written.
class AnimatorController : public Asset {
public:
    static constexpr std::array kFolders{"animations"};

    /// Flags and triggers are 0 or 1.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        bool Holds(std::span<const float> values) const;

        size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        std::vector<size_t> from;  ///< Empty for any state.
        size_t to = 0;
        float fade = 0;
        float after = 0;  ///< The share of the state that must have played.
        std::vector<Condition> conditions;
    };

    struct State {
        struct BlendedClip {
            float at = 0;
            Clip clip;
        };

        std::string name;
        std::vector<BlendedClip> clips;  ///< At least one, by rising `at`.
        std::optional<size_t> blendParameter;
        bool loops = false;
        float speed = 1;
        std::optional<size_t> next;
        float fadeToNext = 0;
    };

    struct Layer {
        std::optional<size_t> FindState(std::string_view name) const;

        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    std::span<const Parameter> Parameters() const { return parameters; }
    std::optional<size_t> FindParameter(std::string_view name) const;
    std::span<const Layer> Layers() const { return layers; }
    std::span<const Channel> Channels() const { return channels; }
    /// Whether the animators below the one that plays it rest meanwhile.
    bool TakesOver() const { return takesOver; }

private:
    void Read(const Json& json, Reader& reader) override;
    Layer ReadLayer(const Json& json);
    void ReadState(const Json& json, const Layer& layer, State& state);
    Transition ReadTransition(const Json& json, const Layer& layer) const;
    Condition ReadCondition(const Json& json) const;
    size_t ParameterNamed(std::string_view name, const Json& place) const;

    Json source;  ///< With its base merged in, for the controllers that are based on this one.
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Channel> channels;
    bool takesOver = false;
};

}  // namespace engine
