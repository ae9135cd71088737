/*
 * Plays the appearance of the build button and leads from the map to the next level, completing
 * the map's own entry on the way if it is due.
 */
#include "quests/world_map/build_panel.h"

#include "engine/animation/animator.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "interface/analytics/orvane_scene_anal_helper.h"

namespace game {

REGISTER_TYPE(BuildPanel);

void BuildPanel::Describe(Schema<BuildPanel>& schema) {
    schema.Base<PanelHider>();
    schema.Field("showBuildButtonAnimator", &BuildPanel::showBuildButtonAnimator).Required();
    schema.Operation("LoadNextLevel", &BuildPanel::LoadNextLevel);
}

void BuildPanel::ShowBuildButton() {
    showBuildButtonAnimator->Play("Show");
}

void BuildPanel::LoadNextLevel() {
    LevelsController& levels = Game::LevelsController();
    const LevelInfo* current = levels.Current();
    // A map visited while the sequence wants another level is neither reported nor completed.
    if (current && current->GameType == GameType::MapMeta && current == levels.GetDesiredLevelInfo()) {
        // Reported once it is stored, and with the map's own level index.
        const Prefs::Batch completion;
        OrvaneSceneAnalHelper::SendLevelCompleted();
        levels.CompleteCurrent();
    }
    // The batch ends with the block above, before loading begins.
    levels.LoadNext();
}

}  // namespace game
