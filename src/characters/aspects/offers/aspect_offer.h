#pragma once

#include "characters/aspects/character_aspects_controller.h"

namespace game {

enum class RewardType;
class RewardedFlowingUIElement;

/// What the offers that stand in a level have in common: a spherical trigger, the offer window, and a rewarded widget
/// that floats over them.
class AspectOffer : public Component {
public:
    /// Of growing into view and shrinking out of it, in game seconds.
    static constexpr float kAppearTime = 0.5f;

    /// Whether offers that wait for the level's last quest chain may come now.
    static bool IsTimeForLastChainOffers();

protected:
    explicit AspectOffer(AspectType type) : type(type) {}

    /// Whether the remote configuration has this offer at all.
    bool IsAvailable() const;
    /// Makes the widget, hidden, unless it exists. Its reward is `OnPressed`.
    void CreateWidget(const Template* original, std::string text);
    void ShowWidget() const;
    void HideWidget() const;
    void HideWidgetAtOnce() const;
    /// A radius above 0 replaces that of the trigger.
    void ApplyPickRadius(float radius) const;
    void SetTriggerEnabled(bool enabled) const;

    bool IsPlayer(const Collider& body) const;
    bool PlayerHasAspect() const;
    static bool IsWindowOpen();
    /// Shows the window, and reports its outcome to `OnTaken` and `OnStartHide`.
    void OpenWindow(const AspectConfig* config);
    /// The player has walked into the offer: the first time that opens the window, later it shows the widget.
    void Present(const AspectConfig* config);

    /// The widget's ad was watched.
    virtual void OnPressed();
    /// The window has granted the aspect.
    virtual void OnTaken() {}
    /// The window has begun to close.
    virtual void OnStartHide() {}

    void OnTriggerExit(Collider& other) override;

    Ref<CharacterAspectsController> aspectsContainer;  ///< The player's.

private:
    RewardType Reward() const;

    AspectType type;
    Ref<RewardedFlowingUIElement> flowingUIElement;
    bool isFirstShow = true;
};

}  // namespace game
