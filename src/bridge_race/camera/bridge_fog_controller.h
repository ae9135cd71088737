#pragma once

#include "foundation/prelude.h"

namespace game {

class BridgeMainCamera;

/// Pushes the fog back as the race camera on its object backs away.
class BridgeFogController : public Component {
public:
    static void Describe(Schema<BridgeFogController>& schema);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    float heightScale = 1;

    Ref<BridgeMainCamera> bridgeMainCamera;
    float startDistance = 0;
    float endDistnance = 0;
    float lastHeight = 0;
};

}  // namespace game
