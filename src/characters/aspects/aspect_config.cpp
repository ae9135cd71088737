/*
 * Holds the settings shared by all kinds of aspect and the list in which a kind's configuration is
 * looked up. The duration and infinity read here are defaults that a derived configuration may
 * override.
 */
#include "characters/aspects/aspect_config.h"

#include "interface/ads/rewarded_controller.h"
#include "interface/sdk/orvane.h"

namespace game {

REGISTER_TYPE(CharacterAspectsConfig);

void AspectConfig::Describe(Schema<AspectConfig>& schema) {
    schema.Field("duration", &AspectConfig::duration);
    schema.Field("isInfinite", &AspectConfig::isInfinite);
    schema.Field("DescriptionName", &AspectConfig::DescriptionName);
    schema.Field("DescriptionText", &AspectConfig::DescriptionText);
    schema.Field("MultiplyDescriptionText", &AspectConfig::MultiplyDescriptionText);
    schema.Field("CameraObject", &AspectConfig::CameraObject);
}

// Formats the text without arguments; a configuration whose text contains a number overrides this
// to pass it.
std::string AspectConfig::GetMultiplyDescriptionText() const {
    return Orvane::getLocalizedString(MultiplyDescriptionText.key);
}

std::string_view AspectConfig::GetAdsName() const {
    return RewardedController::GetRewardAdName(RewardedController::AspectTypeToReward(AspectType()));
}

void CharacterAspectsConfig::Describe(Schema<CharacterAspectsConfig>& schema) {
    schema.Field("Configs", &CharacterAspectsConfig::Configs);
}

// Asks each entry for its kind through the virtual call, so Configs must not contain null entries.
const AspectConfig* CharacterAspectsConfig::Find(AspectType type) const {
    const auto config = std::ranges::find(Configs, type, &AspectConfig::AspectType);
    return config == Configs.end() ? nullptr : *config;
}

}  // namespace game
