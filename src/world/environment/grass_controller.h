#pragma once

#include "foundation/prelude.h"

namespace engine {
struct Material;
}

namespace game {

/// A still material, and the one that replaces it to make it sway.
struct GrassData {
    static void Describe(Schema<GrassData>& schema);

    const Material* OriginMaterial = nullptr;
    const Material* WavedMaterial = nullptr;
};

class GrassDataConfig : public Asset {
public:
    static void Describe(Schema<GrassDataConfig>& schema);

    std::vector<game::GrassData> GrassData;
    std::vector<game::GrassData> LeavesData;
};

/// A plant that sways when a remote switch allows it.
class GrassCommonPart : public Component {
protected:
    /// Gives the object's renderer the waved material of the first entry whose origin is named in its present one.
    void CreatedImplementation(const std::vector<GrassData>& data);
};

class GrassController : public GrassCommonPart {
    void OnCreate() override;
};

class LeavesController : public GrassCommonPart {
    void OnCreate() override;
};

}  // namespace game
