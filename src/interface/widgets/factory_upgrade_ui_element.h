#pragma once

#include "interface/widgets/timed_offer_ui_element.h"

namespace game {

class AdvertesimentModule;

/// The offer over a factory to speed it up.
class FactoryUpgradeUIElement : public TimedOfferUIElement {
public:
    static void Describe(Schema<FactoryUpgradeUIElement>& schema);

    void Initialize(AdvertesimentModule& module);
    void Show() override;
    /// Takes the offer away for good.
    void HideAll();
    void ProceedAfterTimer();
    void OnPressReward();

private:
    void Grant();

    Ref<AdvertesimentModule> advertisementModule;
};

}  // namespace game
