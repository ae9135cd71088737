#pragma once

#include "characters/aspects/aspect_config.h"

namespace game {

/// One bonus that a character has now. Its `CharacterAspectsController` owns it.
class BaseAspect : public Trackable {
public:
    explicit BaseAspect(SceneObject& owner) : owner(owner) {}

    /// Makes an aspect of class `T` and gives it the configuration's values.
    template <class T>
    static std::unique_ptr<BaseAspect> Generate(const AspectConfig& config, SceneObject& owner) {
        std::unique_ptr<BaseAspect> aspect = std::make_unique<T>(owner);
        aspect->Initialize(config);
        return aspect;
    }

    virtual game::AspectType AspectType() const = 0;
    /// Starts the full duration again, and takes the configuration's values.
    virtual void Refresh(const AspectConfig& config);
    virtual void Activate() {}
    virtual void Deactivate() {}

    SceneObject& Owner() const { return *owner; }
    // Game seconds.
    float MaxDuration() const { return maxDuration; }
    float CurrentDuration() const { return currentDuration; }
    void ChangeCurrentDuration(float seconds) { currentDuration = seconds; }
    void SubstractTime(float seconds) { currentDuration -= seconds; }
    bool IsFinished() const { return currentDuration <= 0; }
    /// The share of its time that is left.
    float Percent() const { return maxDuration > 0 ? currentDuration / maxDuration : 0; }
    bool IsInfinite() const { return isInfinite; }
    void SetInfinite() { isInfinite = true; }

protected:
    /// Null, with an error in the log, for a configuration of another class.
    template <class Config>
    static const Config* As(const AspectConfig& config) {
        const auto* own = dynamic_cast<const Config*>(&config);
        if (!own) Log::Error("Mistmatch casting type of config! {}", config.Name());
        return own;
    }

private:
    void Initialize(const AspectConfig& config);

    Ref<SceneObject> owner;
    float maxDuration = 0;
    float currentDuration = 0;
    bool isInfinite = false;
};

}  // namespace game
