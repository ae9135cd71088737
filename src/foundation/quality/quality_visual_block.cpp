/*
 * Keeps a label in step with the quality ladder by rewriting its text on start and after each
 * quality change.
 */
#include "foundation/quality/quality_visual_block.h"

#include "engine/ui/label.h"
#include "foundation/game.h"
#include "foundation/quality/quality_controller.h"

namespace game {

REGISTER_TYPE(QualityVisualBlock);

void QualityVisualBlock::Describe(Schema<QualityVisualBlock>& schema) {
    schema.Field("qualityText", &QualityVisualBlock::qualityText).Required();
}

void QualityVisualBlock::OnStart() {
    Game::QualityController().OnQualityChanged.Subscribe(this, &QualityVisualBlock::ShowQuality);
    // The event reports changes only, so the step already in use has to be shown here.
    ShowQuality();
}

void QualityVisualBlock::ShowQuality() {
    qualityText->SetText(Game::QualityController().CurrentQualityInfo().Name);
}

}  // namespace game
