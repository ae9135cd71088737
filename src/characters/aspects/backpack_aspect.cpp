/*
 * Multiplies the capacity of the owner's backpack while the aspect is active. The configuration
 * supplies the multiplier, both for the description and for the aspect, which hands it to the
 * backpack controller on activation and hands over 1 at the end.
 */
#include "characters/aspects/backpack_aspect.h"

#include "interface/sdk/orvane.h"
#include "world/things/back_pack_controller.h"

namespace game {

REGISTER_TYPE(BackpackAspectConfig);

void BackpackAspectConfig::Describe(Schema<BackpackAspectConfig>& schema) {
    schema.Base<AspectConfig>();
    schema.Field("Multiplier", &BackpackAspectConfig::Multiplier);
}

std::string BackpackAspectConfig::GetMultiplyDescriptionText() const {
    return Orvane::getLocalizedString(MultiplyDescriptionText.key, Multiplier);
}

std::unique_ptr<BaseAspect> BackpackAspectConfig::GenerateAspect(SceneObject& owner) const {
    return BaseAspect::Generate<BackpackAspect>(*this, owner);
}

// A configuration of another class leaves the multiplier as it was.
void BackpackAspect::Refresh(const AspectConfig& config) {
    BaseAspect::Refresh(config);
    if (const auto* own = As<BackpackAspectConfig>(config)) backpackMultiplier = own->Multiplier;
}

void BackpackAspect::SetMultiplier(int multiplier) const {
    if (const auto backPack = Owner().GetComponent<BackPackController>()) backPack->IncreaseMaxBackpack(multiplier);
}

}  // namespace game
