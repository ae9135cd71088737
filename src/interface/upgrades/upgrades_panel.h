/*
 * Extends the shared upgrades panel with preset rows, a balance text and its own arrows and
 * notices.
 */
#pragma once

#include "engine/animation/animator.h"
#include "interface/upgrades/card_arrows.h"
#include "interface/upgrades/upgrades_panel_base.h"

namespace game {

class UpgradeButton;

/// The older upgrades panel, with fixed rows and notices of its own.
class UpgradesPanel : public UpgradesPanelBase {
public:
    static void Describe(Schema<UpgradesPanel>& schema);

    void Hide() override;
    void RebuildVisual() override;
    void ShowMaxLevelReached();
    Ref<CardArrows> GetArrow();

private:
    void BindCards() override;
    // Replaces the game screen's notice when an ad for an upgrade is not ready.
    Ref<Animator> AdNotReadyNotice() const override { return rewardNotReadyAnimator; }

    Ref<Label> moneyText;
    // Matched to the configured upgrades by position, not by type.
    std::vector<Ref<UpgradeButton>> buttons;
    Ref<Animator> rewardNotReadyAnimator;
    const Template* arrowTemplate = nullptr;
    Ref<SceneObject> arrowsParentTransform;
    Ref<Animator> foundsAnimator;
    Ref<Label> foundsText;

    // `GetArrow` draws on this list, and `Hide` deactivates what is in it.
    std::vector<Ref<CardArrows>> arrowsList;
};

}  // namespace game
