#pragma once

#include "world/mining/mining_unit.h"

namespace engine {
class Animator;
}

namespace game {

class MiningToolConfig;

/// Shows the swing of the miner beside it, with the right tool in its hand.
class MiningUnitVisual : public Component {
public:
    struct MiningTool {
        static void Describe(Schema<MiningTool>& schema);

        Ref<SceneObject> Tool;
        const game::MiningToolConfig* MiningToolConfig = nullptr;
    };

    static void Describe(Schema<MiningUnitVisual>& schema);

    /// Replaces the animator that gets the swing.
    void ChangeAnimator(Ref<Animator> newAnimator);

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowStage(MiningUnit::MiningStage stage);

    Ref<Animator> animator;
    std::vector<MiningTool> tools;
    Ref<MiningUnit> miningUnit;
};

}  // namespace game
