/*
 * Builds a small level for the quest tests and gives them the means to play it. Enter writes the
 * level's content, starts the services, plays a scene put together from JSON pieces and keeps the
 * quests controller and the player's backpack, which AwaitQuest and Give then use. The guide and
 * the stages are pasted into that JSON, so a test must change them before it calls Enter. After a
 * restart the two kept references are out of date until Enter has run again.
 */
#pragma once

#include <fmt/format.h>

#include "characters/upgrades/user_unit.h"
#include "foundation/levels/level_info.h"
#include "foundation/levels/levels_controller.h"
#include "quests/quests_controller.h"
#include "support/game/game_test.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {

/// A small building level. Its hut takes 10 planks and 4 stairs: half the planks, then the stairs, then the rest.
/// The sawmill costs 8 wood, the stair works 10 planks, and the level's quests pay 100 gems.
class QuestYard : public GameTest {
protected:
    static constexpr std::string_view kWood = "Block-Wood", kPlank = "Block-Wood Processed", kStair = "Block-Stair";

    static const ThingConfig* Item(std::string_view name) {
        return Assets::Load<ThingConfig>(fmt::format("Things/{}", name));
    }

    /// A factory of that recipe, which costs what the shipped one named `site` does.
    static std::string Factory(std::string_view site, std::string_view recipe, int x, bool built = false) {
        // The recipe is pasted in as raw JSON, so it can be a full recipe object or an asset path
        // with its quotes. fmt prints the bool as true or false, which is valid JSON.
        return fmt::format(R"({{"template": "Buildings/Factory", "name": "{0}", "position": [{2}, 0, 20],
            "BuildableConstruction": {{"builtByDefault": {3}}}, "overrides": {{
            "Site": {{"ThingsPattern": {{"patternConfig": "Patterns/Sites/{0}Site"}}}},
            "Built": {{"FactoryController": {{"factoryConfig": {1}}}}}}}}})",
                           site, recipe, x, built);
    }
    static std::string ShippedFactories(bool built = false) {
        return Factory("Sawmill", R"("Factories/Sawmill")", -20, built) + "," +
               Factory("StairWorks", R"("Factories/StairWorks")", 20, built);
    }

    /// Enters the level, and steps until its quests are there.
    void Enter(const std::string& buildings = ShippedFactories()) {
        // Two layers of five P and one of four S give the 10 planks and 4 stairs; the dot leaves a
        // cell empty.
        WriteContent("assets/Yard.json", fmt::format(R"({{"type": "LevelInfo", "SceneName": "Yard", "mainPattern": {{
            "Legend": {{"P": "Things/Block-Wood Processed", "S": "Things/Block-Stair"}},
            "Layers": [["PPPPP", "PPPPP", "SSSS."]], "Stages": {}}}}})",
                                                     stages));
        StartServices();
        Game::LevelsController().SetCurrent(Assets::Load<LevelInfo>("Yard"));
        // The given buildings open the list and the rest starts with a comma, so they must hold at
        // least one object and not end in a comma.
        PlayScene(buildings + fmt::format(R"(,
            {{"template": "Level/Systems"}}, {{"template": "UI/GameScreen"}}, {{"template": "Characters/Player"}},
            {{"position": [0, -0.5, 0], "BoxCollider": {{"size": [100, 1, 100]}}}},
            {{"template": "Mining/Grove", "name": "Tree", "position": [-20, 0, -20]}},
            {{"template": "Buildings/MainConstruction", "position": [20, 0, -20],
              "ThingsPatternZoneBuilder": {{"targetGroup": "SiteGroup", "cameraFollow": "FinishRig"}}}},
            {{"template": "{}", "overrides": {{"PlayerCamera": {{"VirtualCamera": {{"follow": "Player", "lookAt": "Player"}}}}}}}},
            {{"template": "Level/Game", "InGameController": {{"mainConstruction": "MainConstruction"}},
              "FinishingController": {{"finishCamera": "FinishCamera"}}}})",
                                          guide));
        quests = FindComponent<QuestsController>();
        // A failed assertion here leaves Enter but not the test that called it.
        ASSERT_TRUE(quests);
        backPack = FindComponent<UserUnit>()->GetComponent<BackPackController>();
        ASSERT_TRUE(StepUntil([&] { return !quests->AllQuests().empty(); }));
    }

    void Give(std::string_view item, int count) { backPack->AddDebugThing(Item(item), count); }
    void AwaitQuest(int index) {
        // Waits for exactly this index. Quests that are already done are passed over, so a test
        // must name the one where the turn comes to rest.
        ASSERT_TRUE(StepUntil([&] { return quests->GetActiveQuestIndex() == index; }));
    }

    std::string guide = "Level/Guide";
    std::string stages = R"([{"CompleteThings": [{"Thing": "Things/Block-Wood Processed", "Factor": 0.5}]},
                             {"CompleteThings": [{"Thing": "Things/Block-Stair", "Factor": 1}]}])";
    Ref<QuestsController> quests;
    Ref<BackPackController> backPack;
};

}  // namespace game
