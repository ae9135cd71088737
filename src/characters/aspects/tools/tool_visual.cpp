/*
 * Swaps the materials of a tool's model when its look changes, taking the set for that look from a
 * config asset.
 */
#include "characters/aspects/tools/tool_visual.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

REGISTER_TYPE(ToolVisualConfig);
REGISTER_TYPE(ToolVisual);

void ToolVisualInfo::Describe(Schema<ToolVisualInfo>& schema) {
    schema.Field("VisualType", &ToolVisualInfo::VisualType);
    schema.Field("Materials", &ToolVisualInfo::Materials);
}

void ToolVisualConfig::Describe(Schema<ToolVisualConfig>& schema) {
    schema.Field("toolsInfo", &ToolVisualConfig::toolsInfo);
}

const std::vector<const Material*>* ToolVisualConfig::GetToolMaterials(ToolVisualType type) const {
    // If a look is listed twice, the first entry wins. The pointer returned leads into this list,
    // and holds only while the list is unchanged.
    const auto info = std::ranges::find(toolsInfo, type, &ToolVisualInfo::VisualType);
    return info == toolsInfo.end() ? nullptr : &info->Materials;
}

void ToolVisual::Describe(Schema<ToolVisual>& schema) {
    schema.Field("visualType", &ToolVisual::visualType);
    schema.Field("selfRenderer", &ToolVisual::selfRenderer).Required();
    schema.Field("toolVisualConfig", &ToolVisual::toolVisualConfig).Required();
}

void ToolVisual::ChangeVisualType(ToolVisualType type) {
    // The new look is stored before the search, so asking again for one with no entry returns here
    // and logs nothing more.
    if (std::exchange(visualType, type) == type) return;
    const auto* materials = toolVisualConfig->GetToolMaterials(type);
    if (!materials)
        return Log::Error("Cant' find materials for gameobject = {}, type = {}", Object().Name(), EnumName(type));
    // With 3 slots and 2 materials, slots 0 and 1 change and slot 2 keeps what it has.
    const int count = std::min(selfRenderer->MaterialCount(), static_cast<int>(materials->size()));
    for (int slot = 0; slot < count; ++slot) selfRenderer->SetMaterial((*materials)[slot], slot);
}

}  // namespace game
