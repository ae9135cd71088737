#pragma once

#include "foundation/prelude.h"

namespace engine {
class WorldLabel;
}

namespace game {

/// Stands over a biome for as long as it is locked, and names the level that opens it.
class BiomOpenController : public Component {
public:
    static void Describe(Schema<BiomOpenController>& schema);

private:
    void OnStart() override;

    int biomIndex = 1;
    Ref<WorldLabel> textMesh;
};

}  // namespace game
