/*
 * Picks one look for all the listed tools, from the level of the MineExtraChance upgrade or from
 * the enchanted aspect. Every change passes through ChangeToolVisualType, which refuses it while
 * the enchanted look is on and its aspect unfinished.
 */
#include "characters/aspects/tools/tools_visual_controller.h"

#include "characters/aspects/character_aspects_controller.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "foundation/game.h"

namespace game {

REGISTER_TYPE(ToolsVisualController);

void ToolsLevelsWithTypes::Describe(Schema<ToolsLevelsWithTypes>& schema) {
    schema.Field("VisualType", &ToolsLevelsWithTypes::VisualType);
    schema.Field("MaxLevelToShow", &ToolsLevelsWithTypes::MaxLevelToShow);
}

void ToolsVisualController::Describe(Schema<ToolsVisualController>& schema) {
    schema.Field("tools", &ToolsVisualController::tools);
    schema.Field("defaultVisualType", &ToolsVisualController::defaultVisualType);
    schema.Field("toolsLevels", &ToolsVisualController::toolsLevels);
}

void ToolsVisualController::ChangeToolVisualType(ToolVisualType type) {
    if (IsStillEnchanted()) return;
    activeType = type;
    for (const Ref<ToolVisual>& tool : tools) tool->ChangeVisualType(type);
}

void ToolsVisualController::OnCreate() {
    Game::CharacterUpgradesController().OnUpgradeIncreased.Subscribe(this, &ToolsVisualController::OnUpgradeIncreased);
    // Called directly so that the tools match the level already reached, before any increase.
    OnUpgradeIncreased(UpgradeType::MineExtraChance);
}

void ToolsVisualController::OnUpgradeIncreased(UpgradeType type) {
    if (type != UpgradeType::MineExtraChance) return;
    const CharacterUpgradeElement* upgrade = Game::CharacterUpgradesController().GetUpgrade(type);
    const int level = upgrade ? upgrade->Level() : 0;
    // The first limit above the level wins, so the list must rise. With limits 3 and 6, level 2
    // takes the first look and level 3 the second, while level 6 finds none and keeps the current
    // default.
    const auto look = std::ranges::find_if(toolsLevels, [level](const auto& it) { return it.MaxLevelToShow > level; });
    if (look != toolsLevels.end()) defaultVisualType = look->VisualType;
    // Refused during enchantment, but defaultVisualType already holds the new look for
    // RemoveEnchantedVisual to apply.
    ChangeToolVisualType(defaultVisualType);
}

bool ToolsVisualController::IsStillEnchanted() const {
    const auto aspects = GetComponent<CharacterAspectsController>();
    if (activeType != ToolVisualType::Enchanted || !aspects) return false;
    const Ref<BaseAspect> aspect = aspects->GetAspectOfType(AspectType::EnchantedTools);
    return aspect && !aspect->IsFinished();
}

}  // namespace game
