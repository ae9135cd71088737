#pragma once

#include "engine/animation/animator.h"
#include "interface/currency/flying_money_controller.h"
#include "interface/currency/flying_moneys_ui_element.h"
#include "interface/panels/canvas_group_panel.h"

namespace game {

/// A counter that shows a balance less the value of the coins still flying to it, so that it climbs as they land.
class CountableCurrencyBlock : public CanvasGroupPanel {
public:
    static void Describe(Schema<CountableCurrencyBlock>& schema);

    /// Launches coins for `count` units from a screen point, each standing for `newMoneyDecrease` units.
    void SpawnMoneyAt(Vec3 uiWorldPos, int count, int newMoneyDecrease);
    /// The same from a point of the world.
    void SpawnMoneyAtWorld(Vec3 worldPos, int count, int newMoneyDecrease);
    /// Pops the amount up at a screen point.
    void SpawnFlyingMoneyAt(Vec3 uiWorldPos, int count);
    /// Keeps the number as it is through the next change of the balance, whose coins are yet to be launched.
    void IgnoreMoneyChange() { ignoreMoneyChange = true; }
    void OnCurrencyCountChanged();
    void Punch();
    void SetCount(int value);
    /// The number shown.
    int CurrentCount() const { return currentCount; }

protected:
    /// The real balance.
    virtual int ActiveMoneyCount() const = 0;
    void OnEnable() override;
    void OnLateUpdate() override;

    bool autoUpdate = false;  ///< Follow the balance while enabled.

private:
    void RestartCounting();
    Routine Count();

    Ref<Label> counterText;
    FlyingMoneyController flyingMoneyController;
    const Template* moneyInfoTemplate = nullptr;
    Ref<SceneObject> moneysParentTransform;  ///< Of the popups; its own object when absent.
    Ref<Animator> punchAnimator;

    int flyCountDecrease = 10;
    int currentCount = 0;
    bool ignoreMoneyChange = false;
    std::vector<Ref<FlyingMoneysUIElement>> moneysBlocks;
};

}  // namespace game
