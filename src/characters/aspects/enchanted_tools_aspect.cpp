/*
 * Makes the owner's mining yield more and gives its tools an enchanted look while the aspect is
 * active. The configuration answers with remote values when their switch is on and with the
 * authored ones otherwise. The aspect copies the multiplier on Refresh and passes it to the mining
 * unit on activation.
 */
#include "characters/aspects/enchanted_tools_aspect.h"

#include "characters/aspects/tools/tools_visual_controller.h"
#include "foundation/game.h"
#include "interface/ads/ads_bonus_behaviour_controller.h"
#include "interface/sdk/orvane.h"
#include "world/mining/mining_unit.h"

namespace game {
namespace {

// Fetched anew on every call, so the getters below follow whatever the controller currently holds.
const EnchantedToolsRemoteData& Remote() {
    return Game::AdsBonusBehaviourController().RemoteData().eToolsData;
}

}  // namespace

REGISTER_TYPE(EnchantedToolsAspectConfig);

void EnchantedToolsAspectConfig::Describe(Schema<EnchantedToolsAspectConfig>& schema) {
    using Config = EnchantedToolsAspectConfig;
    schema.Base<AspectConfig>();
    schema.Field("enchantedMultiplier", &Config::enchantedMultiplier);
    schema.Field("AttemptsToFirstAppear", &Config::AttemptsToFirstAppear);
    schema.Field("LifeTime", &Config::LifeTime);
    schema.Field("RangeToNextAppears", &Config::RangeToNextAppears);
    schema.Field("DropRadius", &Config::DropRadius);
    schema.Field("EnchantedToolsOfferObjectTemplate", &Config::EnchantedToolsOfferObjectTemplate);
}

// BaseAspect::Refresh reads the duration through this virtual call, which is how a remote value
// reaches the aspect. The same switch governs all three overrides, so remote and authored values
// are never mixed.
float EnchantedToolsAspectConfig::Duration() const {
    return Remote().use ? Remote().duration : AspectConfig::Duration();
}

bool EnchantedToolsAspectConfig::IsInfinite() const {
    return Remote().use ? Remote().infinite : AspectConfig::IsInfinite();
}

int EnchantedToolsAspectConfig::EnchantedMultiplier() const {
    return Remote().use ? Remote().miningCoefficient : enchantedMultiplier;
}

// Uses the effective multiplier, so the text names the same number that Refresh copies into the
// aspect.
std::string EnchantedToolsAspectConfig::GetMultiplyDescriptionText() const {
    return Orvane::getLocalizedString(MultiplyDescriptionText.key, EnchantedMultiplier());
}

std::unique_ptr<BaseAspect> EnchantedToolsAspectConfig::GenerateAspect(SceneObject& owner) const {
    return BaseAspect::Generate<EnchantedToolsAspect>(*this, owner);
}

void EnchantedToolsAspect::Refresh(const AspectConfig& config) {
    BaseAspect::Refresh(config);
    if (const auto* own = As<EnchantedToolsAspectConfig>(config)) mineMultiplier = own->EnchantedMultiplier();
}

// The visual and the multiplier are independent: an owner that lacks one of the components still
// gets the other's effect.
void EnchantedToolsAspect::Activate() {
    if (const auto tools = Owner().GetComponent<ToolsVisualController>()) tools->SetEnchantedVisual();
    if (const auto miner = Owner().GetComponent<MiningUnit>()) miner->SetMineMiltiplier(mineMultiplier);
}

void EnchantedToolsAspect::Deactivate() {
    if (const auto tools = Owner().GetComponent<ToolsVisualController>()) tools->RemoveEnchantedVisual();
    // A multiplier of 1 is the neutral value, so nothing needs to be remembered from before
    // activation.
    if (const auto miner = Owner().GetComponent<MiningUnit>()) miner->SetMineMiltiplier(1);
}

}  // namespace game
