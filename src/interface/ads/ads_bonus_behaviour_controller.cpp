/*
 * Describes the boost settings and fills them from the remote record when OnOrvaneInitialized is
 * called; until then RemoteData returns the defaults of the structs.
 */
#include "interface/ads/ads_bonus_behaviour_controller.h"

#include "interface/sdk/orvane.h"

namespace game {

void EnchantedToolsRemoteData::Describe(Schema<EnchantedToolsRemoteData>& schema) {
    schema.Field("use", &EnchantedToolsRemoteData::use);
    schema.Field("infinite", &EnchantedToolsRemoteData::infinite);
    schema.Field("duration", &EnchantedToolsRemoteData::duration);
    schema.Field("miningCoefficient", &EnchantedToolsRemoteData::miningCoefficient).AtLeast(1);
}

void AdsBonusRemoteData::Describe(Schema<AdsBonusRemoteData>& schema) {
    schema.Field("UseInGameElements", &AdsBonusRemoteData::UseInGameElements);
    schema.Field("UseAdsPanel", &AdsBonusRemoteData::UseAdsPanel);
    schema.Field("ScrollAdsPanel", &AdsBonusRemoteData::ScrollAdsPanel);
    schema.Field("eToolsData", &AdsBonusRemoteData::eToolsData);
}

void AdsBonusBehaviourController::OnOrvaneInitialized() {
    // AdsBonusesBlockPanel checks UseAdsPanel once, in its OnStart, so a record read after that
    // does not open or close the panel.
    ReadRemoteRecord(&OrvaneGameConfig::adsBonusData, data);
}

}  // namespace game
