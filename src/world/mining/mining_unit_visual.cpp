/*
 * Mirrors the miner's stage in the animator and the tools. ShowStage does the work; it runs on
 * each stage event, once at the start, and again when the animator is replaced.
 */
#include "world/mining/mining_unit_visual.h"

#include "engine/animation/animator.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(MiningUnitVisual);

void MiningUnitVisual::MiningTool::Describe(Schema<MiningTool>& schema) {
    schema.Field("Tool", &MiningTool::Tool).Required();
    schema.Field("MiningToolConfig", &MiningTool::MiningToolConfig).Required();
}

void MiningUnitVisual::Describe(Schema<MiningUnitVisual>& schema) {
    schema.Field("animator", &MiningUnitVisual::animator);
    schema.Field("tools", &MiningUnitVisual::tools);
}

void MiningUnitVisual::ChangeAnimator(Ref<Animator> newAnimator) {
    animator = newAnimator;
    // Stage events come only on a change, so a new animator must be told the current stage at
    // once. Before OnCreate there is no miner to ask, and OnStart catches up.
    if (miningUnit) ShowStage(miningUnit->CurrentStage());
}

void MiningUnitVisual::OnCreate() {
    miningUnit = GetComponent<MiningUnit>();
    miningUnit->OnChangeMiningStage.Subscribe(this, &MiningUnitVisual::ShowStage);
}

void MiningUnitVisual::OnStart() {
    // Puts the tools in a defined state before the first stage event; outside mining that hides
    // them.
    ShowStage(miningUnit->CurrentStage());
}

void MiningUnitVisual::ShowStage(MiningUnit::MiningStage stage) {
    const bool isMining = stage == MiningUnit::MiningStage::Mining;
    if (animator) animator->SetBool("Mine", isMining);

    // Outside mining the block is null, which makes the test below false for every tool.
    const ThingConfig* block = isMining ? miningUnit->CurrentNearestBlock() : nullptr;
    for (const auto& [tool, kind] : tools) tool->SetActive(block && block->MiningToolConfig == kind);
}

}  // namespace game
