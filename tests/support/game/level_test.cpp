/*
 * Brings a test into a running building level and offers shortcuts for moving the player and
 * finishing buildings. `Enter` must come first, since the other helpers look up objects in the
 * loaded scene.
 */
#include "support/game/level_test.h"

#include "characters/upgrades/user_unit.h"
#include "engine/storage/prefs.h"
#include "quests/quests_controller.h"
#include "world/buildings/buildable_construction.h"
#include "world/patterns/things_pattern.h"
#include "world/things/back_pack_controller.h"

namespace game {

void LevelTest::Enter(std::string_view levelName) {
    // The switches are set before the level loads, so that its first frame already runs with them.
    SetRemote("useFirstTutorial", 0);
    SetRemote("questsBuildingsLockMode", "WithoutLock");
    Prefs::SetInt("PP_Intr", 1);
    PlayLevel(levelName);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindComponent<QuestsController>()->ActiveQuest()); }));
}

SceneObject& LevelTest::Player() {
    return FindComponent<UserUnit>()->Object();
}

BackPackController& LevelTest::BackPack() {
    return *Player().GetComponent<BackPackController>();
}

void LevelTest::StandAt(std::string_view objectName, Vec3 offset) {
    Player().SetPosition(FindObject(objectName)->Position() + offset);
    // At this fixture's 1/30 second a frame, this is 45 frames.
    StepSeconds(1.5f);
}

void LevelTest::Build(std::string_view buildingName) {
    const Ref<BuildableConstruction> construction = FindObject(buildingName)->GetComponent<BuildableConstruction>();
    // Filling the pattern does not finish the building by itself; that takes further frames.
    construction->ThingsPattern()->ForceFill();
    ASSERT_TRUE(StepUntil([&] { return construction->IsBuilt(); }));
    Step(3);
}

}  // namespace game
