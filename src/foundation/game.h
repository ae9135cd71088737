/*
 * Gives the program one static place to reach its long-lived services. Init has to run first, then
 * OnOrvaneInitialized once the SDK is ready; between the two, the services can be reached but have
 * not had that call. The service classes are only declared here, so a file that uses one includes
 * that service's own header as well.
 */
#pragma once

namespace game {

// Declarations are enough because the accessors return references. It also keeps a change in one
// service's header from rebuilding everything that includes this one.
class ABController;
class AdsBonusBehaviourController;
class AdsFadeController;
class BridgeGameRewardsController;
class CharacterUpgradesController;
class DestinationArrowRemoteDataController;
class FadeUI;
class GameConfig;
class GemsMathController;
class IncreasedPatternsController;
class InterstitialsController;
class LevelsController;
class LoadingController;
class MapBiomIncomeData;
class ParsedRemoteData;
class PlayerData;
class PlayerMoneyController;
class PremiumController;
class PurchasingController;
class QualityController;
class RemoteCameraController;
class ResourcesTakeController;
class RewardedController;
class RewardedTicketsController;
class SavesController;
class ShopOffersController;
class SmartVibroController;
class SoundEventReceiver;
class TimingCalculatorController;

/// The services that last for the whole run. Asking for one before `Init` has made it throws.
class Game {
public:
    // All members are static and the state lives in per-runtime storage, so an instance would hold
    // nothing.
    Game() = delete;

    /// Makes the services, on their built-in defaults. Called once, before the first scene loads.
    static void Init();
    /// Lets each service read its remote key. Called once, when the services SDK is ready.
    static void OnOrvaneInitialized();

    // The config is the one service handed out as const. The namespace is needed in these return
    // types because each accessor that shares its class's name hides that class inside Game.
    static const game::GameConfig& GameConfig();
    static game::LevelsController& LevelsController();
    static game::LoadingController& LoadingController();
    static game::InterstitialsController& InterstitialsController();
    static game::RewardedController& RewardedController();
    static game::PlayerData& PlayerData();
    static game::FadeUI& FadeUI();
    static game::CharacterUpgradesController& CharacterUpgradesController();
    static game::PlayerMoneyController& PlayerMoneyController();
    static game::BridgeGameRewardsController& BridgeGameRewardsController();
    static game::AdsFadeController& AdsFadeController();
    static game::ResourcesTakeController& ResourcesTakeController();
    static game::IncreasedPatternsController& IncreasedPatternsController();
    static game::AdsBonusBehaviourController& AdsBonusBehaviourController();
    static game::MapBiomIncomeData& MapBiomIncomeData();
    static game::PurchasingController& PurchasingController();
    static game::RemoteCameraController& RemoteCameraController();
    static game::SavesController& SavesController();
    static game::GemsMathController& GemsMathController();
    static game::ParsedRemoteData& ParsedRemoteData();
    static game::SmartVibroController& SmartVibroController();
    static game::ABController& AbController();
    static game::DestinationArrowRemoteDataController& DestinationArrowRemoteDataController();
    static game::RewardedTicketsController& RewardedTicketsController();
    static game::ShopOffersController& ShopOffersController();
    static game::PremiumController& PremiumController();
    // Both receivers have the same type, so the compiler won't notice if a caller picks the wrong
    // one.
    static game::SoundEventReceiver& GlobalSoundEventReceiver();
    static game::SoundEventReceiver& UiSoundEventReceiver();
    static game::TimingCalculatorController& TimingCalculator();
    static game::QualityController& QualityController();
};

}  // namespace game
