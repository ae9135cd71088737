/*
 * Builds the game's services in a fixed order, and later passes on the news that the services SDK
 * is ready. Most services are shared pointers in per-runtime slots, one for each type, filled by
 * Make and read by Get. The rest are references in Handles, to objects that are loaded or
 * generated elsewhere. The accessors only look things up and create no service, so the order in
 * Init decides what a constructor can reach.
 */
#include "foundation/game.h"

#include "characters/cameras/remote_camera_controller.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "foundation/game_config.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/quality/quality_controller.h"
#include "foundation/remote/ab_controller.h"
#include "foundation/remote/parsed_remote_data.h"
#include "foundation/saves/saves_controller.h"
#include "foundation/sound/audio_controller.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/ads/ads_bonus_behaviour_controller.h"
#include "interface/ads/ads_fade_controller.h"
#include "interface/ads/gems_math_controller.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/analytics/orvane_tutor_anal_helper.h"
#include "interface/finish/bridge_game_rewards_controller.h"
#include "interface/panels/fade_ui.h"
#include "interface/store/premium_controller.h"
#include "interface/store/purchasing_controller.h"
#include "interface/store/shop_offers_controller.h"
#include "quests/guidance/destination_arrow_remote_data_controller.h"
#include "quests/timing_calculator_controller.h"
#include "quests/world_map/income/map_biom_income_data.h"
#include "world/patterns/increased_patterns_controller.h"
#include "world/production/resources_take_controller.h"

namespace game {
namespace {

/// The services that content or the scene owns.
struct Handles {
    Ref<const GameConfig> config;
    Ref<LoadingController> loading;
    Ref<FadeUI> fader;
    Ref<SoundEventReceiver> globalSounds;
    Ref<SoundEventReceiver> uiSounds;
};

Handles& Held() {
    return PerRuntime<Handles>();
}

// The slot is filled only after the constructor has returned, so a service that asks for itself
// through its accessor while being built finds the slot empty and throws.
template <class T>
void Make() {
    PerRuntime<std::shared_ptr<T>>() = std::make_shared<T>();
}

// The type alone selects the slot. Asking by a base class would therefore look in another slot,
// not find the derived service.
template <class T>
T& Get() {
    const std::shared_ptr<T>& service = PerRuntime<std::shared_ptr<T>>();
    // An empty slot means that Init has not reached this service yet. Failing here names the
    // missing type, where going on would dereference a null pointer.
    if (!service) ThrowDeadReference(typeid(T*), false);
    return *service;
}

}  // namespace

// A constructor may use the services above its own line, and never one below.
void Game::Init() {
    // Comes first, so every constructor below can read the config.
    Held().config = Assets::Load<game::GameConfig>("GameConfig");
    Make<game::ParsedRemoteData>();
    Make<game::PlayerData>();
    // Generate hands back a reference, which is held instead of a shared pointer. The level and ad
    // services below may use the loading controller while they are built.
    Held().loading = game::LoadingController::Generate();
    Make<game::LevelsController>();
    // Stands above the interstitial and rewarded controllers, so their constructors may ask for
    // it, but not the other way round.
    Make<game::PremiumController>();
    Make<game::InterstitialsController>();
    Make<game::RewardedController>();
    Make<game::MapBiomIncomeData>();
    // From here on a constructor may reach the fader; those above it may not.
    Held().fader = game::FadeUI::Generate();
    Make<game::CharacterUpgradesController>();
    Make<game::PlayerMoneyController>();
    Make<game::BridgeGameRewardsController>();
    Make<game::AdsFadeController>();
    Make<game::ResourcesTakeController>();
    Make<game::IncreasedPatternsController>();
    Make<game::AdsBonusBehaviourController>();
    Make<game::RemoteCameraController>();
    // The player data and money services are built earlier, so their constructors cannot ask for
    // saves. They can do so once Init has moved past this line.
    Make<game::SavesController>();
    Make<game::GemsMathController>();
    Make<game::ABController>();
    Make<game::DestinationArrowRemoteDataController>();
    Make<game::RewardedTicketsController>();
    Make<game::ShopOffersController>();
    Make<game::PurchasingController>();
    Make<game::TimingCalculatorController>();
    Make<game::SmartVibroController>();
    Make<game::QualityController>();
    AudioController::Initialize();
    // Both receivers are empty until these two lines, so no constructor above may ask for one. The
    // audio controller is initialized just before them.
    Held().globalSounds = AudioController::CreateGlobalSoundEventReceiver("[GlobalSoundEventReceiver]");
    Held().uiSounds = AudioController::CreateGlobalSoundEventReceiver("[UiSoundEventReceiver]");
    OrvaneTutorAnalHelper::InitStatic();
}

void Game::OnOrvaneInitialized() {
    // Within this class the name is a call to the accessor, not a temporary of the class of the
    // same name. It goes first, so that what it takes in is there for the services that follow.
    ParsedRemoteData().OnOrvaneInitialized();
    LevelsController().ParceFromRemoteConfig();
    InterstitialsController().OnOrvaneInitialized();
    RewardedController().OnOrvaneInitialized();
    AdsFadeController().OnOrvaneInitialized();
    CharacterUpgradesController().OnOrvaneInitialized();
    ResourcesTakeController().OnOrvaneInitialized();
    IncreasedPatternsController().OnOrvaneInitialized();
    AdsBonusBehaviourController().OnOrvaneInitialized();
    RemoteCameraController().OnOrvaneInitialized();
    GemsMathController().OnOrvaneInitialized();
    RewardedTicketsController().OnOrvaneInitialized();
    ShopOffersController().OnOrvaneInitialized();
    // The order here is not that of Init: this controller is built before the rewarded tickets and
    // shop offers, but hears the news after them. Moving a line changes which services have
    // already been updated when it runs.
    AbController().OnOrvaneInitialized();
    DestinationArrowRemoteDataController().OnOrvaneInitialized();
    // Purchasing is started here, not in Init, and after the shop offers have had their call.
    PurchasingController().InitializePurchasing();
    TimingCalculator().OnOrvaneInitialized();
    // Built second but told last, when the other services called here have finished their own
    // updates. Some services, such as saves and quality, get no call at all.
    PlayerData().OnOrvaneInitialized();
}

const GameConfig& Game::GameConfig() {
    return *Held().config;
}
// The type in Get needs its namespace: inside a member of Game, the bare name would find this
// accessor instead of the class. The return type stands before the scope is entered, so it can go
// without.
LevelsController& Game::LevelsController() {
    return Get<game::LevelsController>();
}
LoadingController& Game::LoadingController() {
    return *Held().loading;
}
InterstitialsController& Game::InterstitialsController() {
    return Get<game::InterstitialsController>();
}
RewardedController& Game::RewardedController() {
    return Get<game::RewardedController>();
}
PlayerData& Game::PlayerData() {
    return Get<game::PlayerData>();
}
FadeUI& Game::FadeUI() {
    return *Held().fader;
}
CharacterUpgradesController& Game::CharacterUpgradesController() {
    return Get<game::CharacterUpgradesController>();
}
PlayerMoneyController& Game::PlayerMoneyController() {
    return Get<game::PlayerMoneyController>();
}
BridgeGameRewardsController& Game::BridgeGameRewardsController() {
    return Get<game::BridgeGameRewardsController>();
}
AdsFadeController& Game::AdsFadeController() {
    return Get<game::AdsFadeController>();
}
ResourcesTakeController& Game::ResourcesTakeController() {
    return Get<game::ResourcesTakeController>();
}
IncreasedPatternsController& Game::IncreasedPatternsController() {
    return Get<game::IncreasedPatternsController>();
}
AdsBonusBehaviourController& Game::AdsBonusBehaviourController() {
    return Get<game::AdsBonusBehaviourController>();
}
MapBiomIncomeData& Game::MapBiomIncomeData() {
    return Get<game::MapBiomIncomeData>();
}
// The service exists once Init has returned, but its purchasing is started by OnOrvaneInitialized.
PurchasingController& Game::PurchasingController() {
    return Get<game::PurchasingController>();
}
RemoteCameraController& Game::RemoteCameraController() {
    return Get<game::RemoteCameraController>();
}
SavesController& Game::SavesController() {
    return Get<game::SavesController>();
}
GemsMathController& Game::GemsMathController() {
    return Get<game::GemsMathController>();
}
ParsedRemoteData& Game::ParsedRemoteData() {
    return Get<game::ParsedRemoteData>();
}
SmartVibroController& Game::SmartVibroController() {
    return Get<game::SmartVibroController>();
}
ABController& Game::AbController() {
    return Get<game::ABController>();
}
DestinationArrowRemoteDataController& Game::DestinationArrowRemoteDataController() {
    return Get<game::DestinationArrowRemoteDataController>();
}
RewardedTicketsController& Game::RewardedTicketsController() {
    return Get<game::RewardedTicketsController>();
}
ShopOffersController& Game::ShopOffersController() {
    return Get<game::ShopOffersController>();
}
PremiumController& Game::PremiumController() {
    return Get<game::PremiumController>();
}
// The two receivers share one type, so a slot chosen by type could not tell them apart. They are
// held by name instead.
SoundEventReceiver& Game::GlobalSoundEventReceiver() {
    return *Held().globalSounds;
}
SoundEventReceiver& Game::UiSoundEventReceiver() {
    return *Held().uiSounds;
}
TimingCalculatorController& Game::TimingCalculator() {
    return Get<game::TimingCalculatorController>();
}
// The last service that Make builds, so no constructor of the others may call this.
QualityController& Game::QualityController() {
    return Get<game::QualityController>();
}

}  // namespace game
