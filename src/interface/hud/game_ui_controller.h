#pragma once

#include "engine/animation/animator.h"
#include "foundation/prelude.h"

namespace game {

enum class GameState;
class AdsBonusesBlockPanel;
class AdsItemPanel;
class BaseRewardedFinishPanel;
class DragTutorialBlock;
class InsufficientFundsPanel;
class MoneyInfoBlock;
class QuestsPanel;
class ShopOffersUIController;
class ShopPanel;
class TutorialArrowBlock;
class UpgradePanelComponent;
class UpgradesPanel;

/// What the shop's buttons find above them to reach the shop screen.
class UiContainer : public Component {
public:
    static void Describe(Schema<UiContainer>& schema);

    Ref<game::ShopPanel> ShopPanel;
};

/// The screen of a level: it holds the panels that the rest of the game opens. Any of them may be absent.
class GameUIController : public Component {
public:
    /// The scene's other objects look for the screen as they are created.
    static constexpr int kExecutionOrder = -200;

    static void Describe(Schema<GameUIController>& schema);
    /// Empty in a scene without a game screen.
    static Ref<GameUIController> Instance();
    /// Tells the player, on the scene's screen if there is one, that no rewarded ad is ready.
    static void ShowAdsNotReady();

    Ref<AdsItemPanel> AdsPanel() const { return adsPanel; }
    Ref<game::QuestsPanel> QuestsPanel() const { return questsPanel; }
    Ref<game::UpgradesPanel> UpgradesPanel() const { return upgradesPanel; }
    Ref<game::UpgradePanelComponent> UpgradePanelComponent() const { return upgradePanelComponent; }
    Ref<BaseRewardedFinishPanel> FinishPanel() const { return finishPanel; }
    Ref<game::InsufficientFundsPanel> InsufficientFundsPanel() const { return insufficientFundsPanel; }
    Ref<MoneyInfoBlock> MoneyBlock() const { return moneyBlock; }
    Ref<AdsBonusesBlockPanel> AdsBonusesPanel() const { return adsBonusesPanel; }
    Ref<game::TutorialArrowBlock> TutorialArrowBlock() const { return tutorialArrowBlock; }
    Ref<DragTutorialBlock> DragTutorial() const { return dragTutorialBlock; }
    Ref<Animator> AdsNotReadyAnimator() const { return adsNotReadyAnimator; }
    Ref<game::ShopOffersUIController> ShopOffersUIController() const { return shopOffersUIController; }

    void ShowUpgradesPanel();

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void OnChangeInGameState(GameState state);

private:
    Ref<AdsItemPanel> adsPanel;
    Ref<game::QuestsPanel> questsPanel;
    Ref<game::UpgradesPanel> upgradesPanel;
    Ref<game::UpgradePanelComponent> upgradePanelComponent;
    Ref<BaseRewardedFinishPanel> finishPanel;
    Ref<game::InsufficientFundsPanel> insufficientFundsPanel;
    Ref<MoneyInfoBlock> moneyBlock;
    Ref<AdsBonusesBlockPanel> adsBonusesPanel;
    Ref<game::TutorialArrowBlock> tutorialArrowBlock;
    Ref<DragTutorialBlock> dragTutorialBlock;
    Ref<Animator> adsNotReadyAnimator;
    Ref<game::ShopOffersUIController> shopOffersUIController;
};

}  // namespace game
