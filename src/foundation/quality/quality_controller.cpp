/*
 * Turns a step of the quality ladder into a frame rate and a renderer level, and keeps its index
 * in the prefs between runs. The constructor, downgrades and upgrades share one path,
 * ChangeQuality, which clamps, applies and stores the step before it raises OnQualityChanged, so
 * listeners already see the new one.
 */
#include "foundation/quality/quality_controller.h"

#include "engine/render/render_system.h"
#include "engine/scene/application.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/game_config.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

constexpr std::string_view kStepKey = "PP_Sqs";
constexpr int kStartingFrameRate = 60;

}  // namespace

REGISTER_TYPE(QualityControllerConfig);

void QualityInfo::Describe(Schema<QualityInfo>& schema) {
    schema.Field("Name", &QualityInfo::Name);
    schema.Field("MaxFPS", &QualityInfo::MaxFPS);
    schema.Field("QualityIndex", &QualityInfo::QualityIndex);
    schema.Field("AverageFpsForDowngrade", &QualityInfo::AverageFpsForDowngrade);
}

void QualityControllerConfig::Describe(Schema<QualityControllerConfig>& schema) {
    schema.Field("Qualities", &QualityControllerConfig::Qualities);
    schema.Field("CollectStatsTime", &QualityControllerConfig::CollectStatsTime);
}

QualityController::QualityController() : config(*Ref(Game::GameConfig().QualityControllerConfig)) {
    Application::SetVerticalSync(false);
    Application::SetTargetFrameRate(kStartingFrameRate);
    // A saved index of 3 starts this run at 2; a saved 0 stays at 0 because of the max.
    ChangeQuality(std::max(Prefs::GetInt(kStepKey), 1) - 1);
}

QualityInfo QualityController::CurrentQualityInfo() const {
    return currentInfoIndex >= 0 && currentInfoIndex < StepCount() ? config.Qualities[currentInfoIndex] : QualityInfo();
}

bool QualityController::IsLowestQuality() const {
    return config.Qualities.empty() || currentInfoIndex >= StepCount() - 1;
}

int QualityController::ClampIndex(int index) const {
    // With no steps the upper bound is -1 and the outer max still gives 0, so a result of 0 does
    // not prove that a step exists.
    return std::max(0, std::min(index, StepCount() - 1));
}

void QualityController::ChangeQuality(int index) {
    // The index starts at the lowest int, which no clamped index equals, so the constructor's call
    // takes effect whenever there are steps.
    if (config.Qualities.empty() || ClampIndex(index) == currentInfoIndex) return;
    currentInfoIndex = ClampIndex(index);
    const QualityInfo& step = config.Qualities[currentInfoIndex];
    if (Orvane::gameConfig().disableQualityTargetFps == 0) Application::SetTargetFrameRate(step.MaxFPS);
    Rendering().SetQualityLevel(step.QualityIndex);
    Prefs::SetInt(kStepKey, currentInfoIndex);
    Prefs::Flush();
    OnQualityChanged.Invoke();
}

}  // namespace game
