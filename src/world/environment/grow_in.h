#pragma once

#include "foundation/prelude.h"

namespace game {

/// Makes its object spring up from nothing when it first appears.
class GrowIn : public Component {
public:
    static void Describe(Schema<GrowIn>& schema);

private:
    void OnCreate() override;

    float duration = 0.5f;
};

}  // namespace game
