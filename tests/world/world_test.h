#pragma once

#include "support/game/game_test.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"

namespace game {

/// A running level with the world's systems and one carrier, which stands far from the origin.
class WorldTest : public GameTest {
protected:
    static constexpr Vec3 kFarAway{0, 0, -50};

    /// `carrierFields` overrides the carrier's template; each field ends with a comma.
    void Play(std::string_view objects = "{}", std::string_view carrierFields = "") {
        PlayScene(fmt::format(
            R"({{"InGameControllerBase": {{}}}}, {{"template": "Level/Systems"}}, {{{} "template": "World/Carrier"}}, {})",
            carrierFields, objects));
        wood = Assets::Load<ThingConfig>("Things/Block-Wood");
        stone = Assets::Load<ThingConfig>("Things/Block-Stone");
        planks = Assets::Load<ThingConfig>("Things/Block-Wood Processed");
        backPack = FindComponent<BackPackController>();
    }

    /// Lets the autosave come round, quits, and plays the scene again.
    void Replay(std::string_view objects = "{}", std::string_view carrierFields = "") {
        StepSeconds(3.5f);
        Restart();
        Play(objects, carrierFields);
    }

    void Give(const ThingConfig* config, int count = 1) { backPack->AddDebugThing(config, count); }

    /// Puts the carrier there, and lets the triggers notice.
    void StandAt(Vec3 position) {
        backPack->Object().SetPosition(position);
        Step(2);
    }

    /// Bottom first.
    std::vector<const ThingConfig*> Carried() const {
        std::vector<const ThingConfig*> configs;
        for (const ThingPtr& thing : backPack->MyThings()) configs.push_back(thing->Config());
        return configs;
    }

    const ThingConfig* wood = nullptr;
    const ThingConfig* stone = nullptr;
    const ThingConfig* planks = nullptr;
    Ref<BackPackController> backPack;
};

MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, Vec3(expected)) < 1e-3f;
}

}  // namespace game
