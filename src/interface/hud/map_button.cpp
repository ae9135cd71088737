/*
 * Leads to the world map, and hides itself on creation if the levels controller does not show the
 * map yet. Two routines run beside it: one waits for the next income alert and lights the badge,
 * the other shows the finger for `fingerTime`.
 */
#include "interface/hud/map_button.h"

#include "engine/core/date_time.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "quests/world_map/income/map_biom_income_data.h"

namespace game {
namespace {

constexpr double kLongestAlertWait = 10 * 60 * 60;  ///< Seconds.

}  // namespace

REGISTER_TYPE(MapButton);

void MapButton::Describe(Schema<MapButton>& schema) {
    schema.Field("alertObject", &MapButton::alertObject);
    schema.Field("tutorialFinger", &MapButton::tutorialFinger).Required();
    schema.Field("fingerTime", &MapButton::fingerTime);
    schema.Operation("LoadWorldMap", &MapButton::LoadWorldMap);
}

void MapButton::LoadWorldMap() {
    tutorialFinger->SetActive(false);
    Game::LevelsController().LoadMapMeta();
}

void MapButton::ShowFinger() {
    // Without this, an earlier routine would switch the finger off before the new one's time is
    // up.
    fingerRoutine.Stop();
    fingerRoutine = StartRoutine(PointFinger());
}

void MapButton::OnCreate() {
    if (!Game::LevelsController().ShowsMapBefore()) {
        Object().SetActive(false);
    } else if (alertObject) {
        alertObject->SetActive(false);
    }
}

void MapButton::OnEnable() {
    if (alertObject) StartRoutine(AlertWhenDue());
}

Routine MapButton::AlertWhenDue() {
    const double wait = Game::MapBiomIncomeData().GetTimeOfNextAlert().SecondsSince(WallClock::Now());
    // An alert 90 seconds away is waited for, and one already due shows at once. Beyond 36000
    // seconds the routine ends, and only enabling the button again checks anew.
    if (wait > kLongestAlertWait) co_return;
    if (wait > 0) co_await RealSeconds(static_cast<float>(wait));
    alertObject->SetActive(true);
}

Routine MapButton::PointFinger() {
    tutorialFinger->SetActive(true);
    co_await Seconds(fingerTime);
    tutorialFinger->SetActive(false);
}

}  // namespace game
