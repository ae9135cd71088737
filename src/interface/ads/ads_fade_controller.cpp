/*
 * Fills the fade settings in layers: the struct's defaults, then the authored asset in the
 * constructor, then the remote record in OnOrvaneInitialized.
 */
#include "interface/ads/ads_fade_controller.h"

#include "interface/sdk/orvane.h"

namespace game {
namespace {

struct AdsFadeConfig : Asset {
    static void Describe(Schema<AdsFadeConfig>& schema) { schema.Field("AdsFadeInfo", &AdsFadeConfig::AdsFadeInfo); }

    AdsFadeRemoteInfo AdsFadeInfo;
};

REGISTER_TYPE(AdsFadeConfig);

}  // namespace

void AdsFadeRemoteInfo::Describe(Schema<AdsFadeRemoteInfo>& schema) {
    schema.Field("showAdsFade", &AdsFadeRemoteInfo::showAdsFade);
    schema.Field("adsWindowType", &AdsFadeRemoteInfo::adsWindowType);
    schema.Field("adsReadDelay", &AdsFadeRemoteInfo::adsReadDelay);
    schema.Field("showTimer", &AdsFadeRemoteInfo::showTimer);
    schema.Field("nextAdsType", &AdsFadeRemoteInfo::nextAdsType);
    schema.Field("nextAdsReadDelay", &AdsFadeRemoteInfo::nextAdsReadDelay);
}

AdsFadeController::AdsFadeController() {
    // Without the asset, the defaults of the struct stay.
    if (const auto* config = Assets::Load<AdsFadeConfig>("Configs/AdsFadeConfig")) info = config->AdsFadeInfo;
}

void AdsFadeController::OnOrvaneInitialized() {
    // Must follow the constructor's load, because the last argument names the authored values as
    // the fallback.
    ReadRemoteRecord(&OrvaneGameConfig::adsFadeInfo, info, RemoteFallback::AuthoredValues);
}

}  // namespace game
