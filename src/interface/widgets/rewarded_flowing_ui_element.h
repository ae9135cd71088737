#pragma once

#include "engine/ui/label.h"
#include "interface/widgets/tickets_ui_element_base.h"

namespace game {

enum class RewardType;

/// The offer that floats over a farm or over an aspect lying in the world.
class RewardedFlowingUIElement : public TicketsUIElementBase {
public:
    static void Describe(Schema<RewardedFlowingUIElement>& schema);

    /// `grant` is called when the reward is earned.
    void Initialize(std::string text, RewardType type, Callback<> grant);
    void Show();
    void Hide();
    void Deactivate();
    void OnPressReward();

private:
    Ref<CanvasGroup> selfGroup;
    Ref<Label> descriptionText;

    Callback<> onCompleted;
    RewardType rewardType{};
};

}  // namespace game
