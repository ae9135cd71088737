#pragma once

#include "engine/animation/animator.h"
#include "interface/panels/canvas_group_panel.h"

namespace game {

enum class UpgradeType;
class MoneyInfoBlock;
class SoundEventConfig;
class UpgradeCardBase;

/// What the two upgrade panels share: a card for each upgrade, bound on the first activation, and the rules of buying.
class UpgradesPanelBase : public CanvasGroupPanel {
public:
    static void Describe(Schema<UpgradesPanelBase>& schema);

    void Show() override;
    void Activate() override;
    /// Buys one level with money, or asks for the ad that gives it.
    void DoUpgrade(UpgradeType upgradeType, bool withMoney);
    virtual void RebuildVisual();
    /// Opens the panel that shows where to earn money.
    virtual void ShowInsufficientFunds();
    /// Empty before the first activation.
    Ref<UpgradeCardBase> CardOf(UpgradeType type) const { return buttonsDictionary.ValueOr(type, nullptr); }

protected:
    /// Calls `Bind` for each upgrade.
    virtual void BindCards() = 0;
    void Bind(UpgradeCardBase& card, UpgradeType type);
    /// Empty for that of the game screen.
    virtual Ref<Animator> AdNotReadyNotice() const { return nullptr; }

    OrderedMap<UpgradeType, Ref<UpgradeCardBase>> buttonsDictionary;
    Ref<MoneyInfoBlock> moneyBlock;

private:
    void Upgrade(UpgradeType upgradeType, bool withMoney);

    const SoundEventConfig* openingConfig = nullptr;

    bool isInitialized = false;
};

}  // namespace game
