/*
 * Keeps one factory's boost, from the offer to the stored state. While the boost is off, the
 * factory's frame updates check now and then whether the player stands in the offer's rectangle,
 * and show or hide the widget accordingly. A watched ad switches the boost on, stores it and tells
 * the factory, which asks for its cycle time here. The end of the level deletes the stored value.
 */
#include "world/production/factories/advertesiment_module.h"

#include "engine/storage/prefs.h"
#include "foundation/levels/in_game_controller_base.h"
#include "interface/sdk/orvane.h"
#include "interface/widgets/factory_upgrade_ui_element.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "world/production/offer_area.h"

namespace game {
namespace {

constexpr float kBoostPerAd = 100;

/// Loaded once in a run, so that a broken one is reported once and not by every factory.
struct CommonModuleConfig {
    const AdvertisementModuleConfig* config =
        Assets::Load<AdvertisementModuleConfig>("Configs/AdvertisementModuleConfig");
};

}  // namespace

REGISTER_TYPE(AdvertisementModuleConfig);

void AdvertisementModuleConfig::Describe(Schema<AdvertisementModuleConfig>& schema) {
    using Config = AdvertisementModuleConfig;
    schema.Field("ProductionTime", &Config::ProductionTime).Above(0);
    schema.Field("DistanceCheckDelay", &Config::DistanceCheckDelay).AtLeast(0);
    schema.Field("RemoteOffsetName", &Config::RemoteOffsetName);
    schema.Field("XCenter", &Config::XCenter);
    schema.Field("ZCenter", &Config::ZCenter);
    schema.Field("XSize", &Config::XSize).AtLeast(0);
    schema.Field("ZSize", &Config::ZSize).AtLeast(0);
    schema.Field("UiTemplate", &Config::UiTemplate).Required();
}

const AdvertisementModuleConfig* AdvertesimentModule::CommonConfig() {
    return PerRuntime<CommonModuleConfig>().config;
}

AdvertesimentModule::AdvertesimentModule(const AdvertisementModuleConfig& moduleConfig, Ref<SceneObject> target,
                                         SceneObject& middle, std::string key)
    : config(&moduleConfig), target(target), prefsName(std::move(key)) {
    const float remoteTime = Orvane::gameConfig().factoryMaxProduction;
    // A remote time above 0 wins over the configured one.
    productionTime = remoteTime > 0 ? remoteTime : config->ProductionTime;
    // Worked out once, from where the factory stands now; the rectangle does not follow it later.
    middleRect = OfferArea(middle.Position(), config->RemoteOffsetName, {config->XCenter, config->ZCenter},
                           {config->XSize, config->ZSize});
    // Has to come before the widget is made, because a boost that is already on hides the offer
    // there.
    timeToDeactivate = Prefs::GetFloat(prefsName);
    CreateWidget(middle);
    if (const auto level = FindComponent<InGameControllerBase>()) {
        level->OnChangeInGameState.Subscribe(this, &AdvertesimentModule::OnChangeInGameState);
    }
}

void AdvertesimentModule::CustomUpdate(float deltaTime) {
    // The countdown runs only while the boost is off. It starts at 0, so the first frame in which
    // time passes already looks.
    if (BonusActive() || (nextDistanceCheckTime -= deltaTime) >= 0) return;
    nextDistanceCheckTime = config->DistanceCheckDelay;
    const bool isNear = target && InRect(target->Position().x, target->Position().z);
    // Only a change of side reaches the widget, so its show and hide do not start anew at every
    // look.
    if (std::exchange(infoShowed, isNear) == isNear || !uiInfoElement) return;
    isNear ? uiInfoElement->Show() : uiInfoElement->Hide();
}

void AdvertesimentModule::ApplyAdvertisement() {
    // From 0 a first ad gives 100, and a second one 200. The lower bound keeps a negative value
    // from eating up part of the boost.
    timeToDeactivate = std::max(timeToDeactivate, 0.0f) + kBoostPerAd;
    if (uiInfoElement) {
        uiInfoElement->ShowDelay(timeToDeactivate);
        uiInfoElement->HideAll();
    }
    Prefs::SetFloat(prefsName, timeToDeactivate);
    Prefs::Flush();
    OnUsed.Invoke();
}

void AdvertesimentModule::Deactivate() {
    // Any value above 0 counts as on. `OnUsed` stays silent, so the caller has to apply the
    // effects itself.
    timeToDeactivate = 1;
    if (uiInfoElement) uiInfoElement->HideAll();
}

void AdvertesimentModule::CreateWidget(SceneObject& middle) {
    const auto host = FindComponent<UiObjectInfosPanel>();
    if (host) uiInfoElement = host->AddElement<FactoryUpgradeUIElement>(config->UiTemplate, middle, true);
    if (!uiInfoElement) return;
    uiInfoElement->Initialize(*this);
    // Matches `infoShowed`, which starts as false; the first look with the player near then counts
    // as a change.
    uiInfoElement->HideImmediatelly();
    if (BonusActive()) uiInfoElement->HideAll();
}

void AdvertesimentModule::OnChangeInGameState(GameState state) {
    if (state != GameState::Finished) return;
    // The value in memory stays, so this factory remains boosted for as long as it lives.
    Prefs::DeleteKey(prefsName);
    Prefs::Flush();
}

}  // namespace game
