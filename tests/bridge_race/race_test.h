#pragma once

#include "bridge_race/bridges/bridge_controller.h"
#include "bridge_race/islands/ground_item_pick_up_unit.h"
#include "bridge_race/islands/ground_item_zone.h"
#include "bridge_race/racer_color.h"
#include "characters/movement/player_movement.h"
#include "foundation/levels/in_game_controller_base.h"
#include "support/game/game_test.h"

namespace game {

/// A shipped race, with real physics and paths.
class RaceTest : public GameTest {
protected:
    /// Enters the race and gives the first touch.
    void StartRace(std::string_view level);
    /// The second race, which has no fences, with racers that stand where a test puts them and pick nothing up.
    void StartStagedRace();

    static GameState State() { return FindComponent<InGameControllerBase>()->GameState(); }
    template <class T>
    static T& Get(std::string_view objectName) {
        return *FindObject(objectName, Inactive::Include)->GetComponent<T>();
    }
    static BackPackController& Racer(std::string_view name) { return Get<BackPackController>(name); }
    static const ThingConfig* ColorOf(std::string_view racer) { return RacerColor(Racer(racer)); }
    static Vec3 PositionOf(std::string_view name) { return FindObject(name, Inactive::Include)->Position(); }

    /// Puts a racer somewhere with that many bricks more.
    void Stage(std::string_view racer, Vec3 position, int bricks = 0);
    void Walk(std::string_view racer, Vec3 direction, float seconds);
};

}  // namespace game
