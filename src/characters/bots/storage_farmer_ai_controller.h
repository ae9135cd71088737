#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseFarmerAIStep;
class FarmController;
class FarmerWayfinder;
class ThingConfig;

/// The mind of a farm bot: it collects the farm's resource and unloads it at the farm, by turns. It is authored
/// disabled, and starts when it is given a farm.
class StorageFarmerAIController : public Component {
public:
    /// Before the steering that it directs.
    static constexpr int kExecutionOrder = -7;

    StorageFarmerAIController();
    ~StorageFarmerAIController() override;

    /// `index` counts the farm's bots from 0, and picks this one's places to stand and to sit.
    void SetStorage(FarmController& storage, int index, const ThingConfig* thing);
    /// Goes on to the other step if the current one is done, and says whether it did.
    bool TryChangeStep();

private:
    void OnUpdate() override;
    void Activate();

    const ThingConfig* targetThing = nullptr;
    Ref<FarmController> farm;
    int farmerIndex = 0;

    std::unique_ptr<FarmerWayfinder> wayfinder;
    std::unique_ptr<BaseFarmerAIStep> currentStep;
    std::unique_ptr<BaseFarmerAIStep> nextStep;
    float lastCheckTime = 0;  ///< Game seconds since the current step was entered.
};

}  // namespace game
