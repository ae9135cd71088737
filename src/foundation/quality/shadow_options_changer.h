#pragma once

#include "foundation/prelude.h"

namespace game {

/// Sets the shadow distance for as long as its object exists.
class ShadowOptionsChanger : public Component {
public:
    static void Describe(Schema<ShadowOptionsChanger>& schema);

private:
    void OnCreate() override;
    void OnDestroy() override;

    float shadowDistance = 0;
    float oldShadowDistance = 0;
};

}  // namespace game
