#pragma once

#include "characters/aspects/tools/tool_visual.h"

namespace game {

enum class UpgradeType;

struct ToolsLevelsWithTypes {
    static void Describe(Schema<ToolsLevelsWithTypes>& schema);

    ToolVisualType VisualType = ToolVisualType::Wooden;
    int MaxLevelToShow = 0;  ///< The first level of the mining upgrade that no longer has this look.
};

/// Gives the player's tools the look of the mining upgrade's level, or the enchanted one while that aspect lasts.
class ToolsVisualController : public Component {
public:
    static void Describe(Schema<ToolsVisualController>& schema);

    void ChangeToolVisualType(ToolVisualType type);
    void SetEnchantedVisual() { ChangeToolVisualType(ToolVisualType::Enchanted); }
    void RemoveEnchantedVisual() { ChangeToolVisualType(defaultVisualType); }

private:
    void OnCreate() override;

    void OnUpgradeIncreased(UpgradeType type);
    bool IsStillEnchanted() const;

    std::vector<Ref<ToolVisual>> tools;
    ToolVisualType defaultVisualType = ToolVisualType::Wooden;
    std::vector<ToolsLevelsWithTypes> toolsLevels;  ///< By rising level.

    ToolVisualType activeType = ToolVisualType::Wooden;
};

}  // namespace game
