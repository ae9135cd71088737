#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace services {

/// A screen of the services that covers the game and pauses it until the player answers, as a phone's own would.
class Sheet : public engine::Component {
public:
    static void Describe(engine::Schema<Sheet>& schema);

    /// Opens the template's sheet; empty when another one is open. `onClosed` learns whether it was accepted.
    static engine::Ref<Sheet> Open(std::string_view templatePath, std::function<void(bool)> onClosed);
    /// Empty while none is open.
    static engine::Ref<Sheet> Current();

    void SetTexts(std::string titleText, std::string detailText);
    /// Called in every frame while it is open, since a paused game gets no updates.
    virtual void Advance(float /*realSeconds*/) {}

    void Accept() { Close(true); }
    void Dismiss() { Close(false); }

private:
    void Close(bool accepted);

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> detail;
    std::function<void(bool)> onClosed;
};

/// The placeholder for an ad. It can be accepted only once its countdown has run out.
class AdCard : public Sheet {
public:
    static void Describe(engine::Schema<AdCard>& schema);

    void StartCountdown(float seconds);
    bool IsOver() const { return secondsLeft <= 0; }
    void Advance(float realSeconds) override;

private:
    engine::Ref<engine::Label> countdown;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::SceneObject> whileRunning;
    engine::Ref<engine::SceneObject> whenOver;
    float duration = 0;
    float secondsLeft = 0;
};

}  // namespace services
