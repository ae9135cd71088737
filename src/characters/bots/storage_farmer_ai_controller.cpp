/*
 * Drives a farm bot by swapping two steps, collecting and unloading, each time the current one
 * allows its exit. The first SetStorage builds both steps and the wayfinder around one shared
 * Farmer and then enables the component. From then on a frame goes to the wayfinder first, and a
 * step gets its turn only when that reports false.
 */
#include "characters/bots/storage_farmer_ai_controller.h"

#include "characters/bots/collecting_resources_ai_step.h"
#include "characters/bots/farmer_wayfinder.h"
#include "characters/bots/unloading_back_pack_ai_step.h"
#include "world/landscape/landscape_zone.h"
#include "world/production/farms/farm_controller.h"
#include "world/things/back_pack_controller.h"

namespace game {

REGISTER_TYPE(StorageFarmerAIController);

StorageFarmerAIController::StorageFarmerAIController() = default;
StorageFarmerAIController::~StorageFarmerAIController() = default;

void StorageFarmerAIController::SetStorage(FarmController& storage, int index, const ThingConfig* thing) {
    farm = storage;
    farmerIndex = index;
    targetThing = thing;
    // Only the first call builds anything, because currentStep stays set afterwards.
    if (!currentStep) Activate();
}

void StorageFarmerAIController::Activate() {
    BackPackController& backPack = *GetComponent<BackPackController>();
    // The farm takes nothing else, so anything else would stay on the bot's back for good.
    backPack.SetEstimatedThings({targetThing});
    if (const auto member = GetComponent<LandscapeZoneObjectBase>())
        member->SetCurrentLandscapeZone(farm->LandscapeConfig());

    wayfinder = std::make_unique<FarmerWayfinder>(*farm, Object(), farmerIndex);
    const Farmer farmer{Object(), backPack, *wayfinder, farm, farmerIndex};
    // Unloading comes first so that the TryChangeStep below tests its exit: an empty pack and a
    // farm with room send the bot straight to collecting.
    currentStep = std::make_unique<UnloadingBackPackAIStep>(farmer);
    nextStep = std::make_unique<CollectingResourcesAIStep>(farmer, targetThing);
    TryChangeStep();
    SetEnabled(true);
}

bool StorageFarmerAIController::TryChangeStep() {
    if (!currentStep->AbleExit()) return false;
    currentStep->Exit();
    std::swap(currentStep, nextStep);
    currentStep->Enter();
    lastCheckTime = 0;
    return true;
}

void StorageFarmerAIController::OnUpdate() {
    if (!currentStep || wayfinder->Update()) return;
    // The sum restarts only on a step change, so the delay holds back just the first check.
    if ((lastCheckTime += Time::Delta()) < BaseFarmerAIStep::kThinkDelay) return;
    if (!TryChangeStep()) currentStep->Update();
}

}  // namespace game
