#pragma once

#include "foundation/levels/in_game_controller_base.h"

namespace game {

class FinishingController;
class QuestsController;
class ThingsPatternZoneBuilder;

/// Runs a building level, which ends when its main construction is full.
class InGameController : public InGameControllerBase {
public:
    static void Describe(Schema<InGameController>& schema);

    Ref<ThingsPatternZoneBuilder> MainConstruction() const { return mainConstruction; }

    void FinishLevel() override;
    /// Loads the scene again at once, without the loading screen.
    void Restart();

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool IsGoalReached() const;

    Ref<ThingsPatternZoneBuilder> mainConstruction;
    Ref<FinishingController> finishingController;
    Ref<QuestsController> questsController;  ///< May be absent.
};

}  // namespace game
