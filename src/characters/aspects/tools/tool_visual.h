#pragma once

#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

enum class ToolVisualType { Wooden = 0, Enchanted = 1, Stone = 2, Iron = 3 };
DESCRIBE_ENUM(ToolVisualType, Wooden, Enchanted, Stone, Iron);

struct ToolVisualInfo {
    static void Describe(Schema<ToolVisualInfo>& schema);

    ToolVisualType VisualType = ToolVisualType::Wooden;
    std::vector<const Material*> Materials;  ///< By the slots of a tool's model.
};

class ToolVisualConfig : public Asset {
public:
    static void Describe(Schema<ToolVisualConfig>& schema);

    /// Null when no entry has that look.
    const std::vector<const Material*>* GetToolMaterials(ToolVisualType type) const;

private:
    std::vector<ToolVisualInfo> toolsInfo;
};

/// One tool's model, which changes its materials with its look.
class ToolVisual : public Component {
public:
    static void Describe(Schema<ToolVisual>& schema);

    ToolVisualType VisualType() const { return visualType; }
    void ChangeVisualType(ToolVisualType type);

private:
    ToolVisualType visualType = ToolVisualType::Wooden;  ///< As authored, the look that the model has.
    Ref<MeshRenderer> selfRenderer;
    const ToolVisualConfig* toolVisualConfig = nullptr;
};

}  // namespace game
