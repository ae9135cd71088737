#pragma once

#include "interface/widgets/tickets_ui_element_base.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class MapBiomIncomeController;
class MoneyInfoBlock;
class PanelHider;
class SoundEventConfig;
class SoundEventReceiver;
class UiMapBiomIncomeButton;

/// The idle income on the map's screen: a button over each earning biome, and the window that claims them all.
class UiMapBiomIncomePanel : public TicketsUIElementBase {
public:
    static void Describe(Schema<UiMapBiomIncomePanel>& schema);

    /// The value of each coin that flies for an amount.
    static int GetDecreaseCount(int forMoney);

    void AddMapBiomIncomeController(MapBiomIncomeController& controller);
    void HideAll();
    void ShowAll();
    void ShowClaimWindow();
    void HideClaimWindow();

    /// Claims every biome.
    void ClaimMoney();
    /// The same, threefold, for a ticket or a rewarded ad.
    void ClaimWithAds();
    /// Claims the button's biome.
    void OnClickButton(UiMapBiomIncomeButton& button);

    /// The highest and the mean progress of the biomes; 0 without any.
    float GetHightProgress() const;
    float GetMediumProgress() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    Routine OpenWindowWhenDue();
    bool IsFullyShown() const;
    void ShowRewardButton();
    void SetWaitingForAd(bool waiting);
    void ReposeButtons();
    void ShowTotals();
    void ClaimAll(float multFactor);
    void LaunchCoins(Vec3 from, int amount);

    const Template* buttonTemplate = nullptr;
    Ref<SceneObject> buttonsRoot;  ///< By default its own object.
    Ref<SceneObject> claimWindow;
    std::vector<Ref<PanelHider>> hideOnShow;  ///< Hidden while the window is open.
    Ref<Label> amountText;
    Ref<Label> revenueText;
    Ref<Image> progress;
    Ref<SceneObject> moneySpawnPoint;    ///< By default its own object.
    Ref<MoneyInfoBlock> moneyInfoBlock;  ///< By default the scene's.
    const SoundEventConfig* gemsConfig = nullptr;
    Ref<SoundEventReceiver> sountEventReceiver;
    Ref<Button> adsButton;
    Ref<SceneObject> adsElement;
    Ref<SceneObject> rotationElement;  ///< Spins in the place of `adsElement` until an ad is ready.

    std::vector<Ref<UiMapBiomIncomeButton>> buttons;
    std::vector<Ref<MapBiomIncomeController>> allControllers;
    Ref<PanelHider> myPanelHider;
    Ref<PanelHider> buttonsPanelHider;
    bool waitRotation = false;
};

}  // namespace game
