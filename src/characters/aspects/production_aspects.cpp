/*
 * Builds the farmer and factory aspects from their configs, of which only the farmer one hands
 * over a number of its own, through Refresh.
 */
#include "characters/aspects/production_aspects.h"

namespace game {

REGISTER_TYPE(SeveralFarmersAspectConfig);
REGISTER_TYPE(SpeedUpSeveralFactoriesAspectConfig);

void SeveralFarmersAspectConfig::Describe(Schema<SeveralFarmersAspectConfig>& schema) {
    schema.Base<AspectConfig>();
    schema.Field("AdditionalFarmersCount", &SeveralFarmersAspectConfig::AdditionalFarmersCount);
}

std::unique_ptr<BaseAspect> SeveralFarmersAspectConfig::GenerateAspect(SceneObject& owner) const {
    return BaseAspect::Generate<SeveralFarmersAspect>(*this, owner);
}

void SeveralFarmersAspect::Refresh(const AspectConfig& config) {
    BaseAspect::Refresh(config);
    // A config of another type leaves the count as it was.
    if (const auto* own = As<SeveralFarmersAspectConfig>(config)) additiveFarmersCount = own->AdditionalFarmersCount;
}

std::unique_ptr<BaseAspect> SpeedUpSeveralFactoriesAspectConfig::GenerateAspect(SceneObject& owner) const {
    return BaseAspect::Generate<SpeedUpSeveralFactoriesAspect>(*this, owner);
}

}  // namespace game
