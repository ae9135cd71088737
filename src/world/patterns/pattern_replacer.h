#pragma once

#include "foundation/prelude.h"

namespace game {

/// Names a construction and the one that would take its place. `Replace` does nothing: the component stays so that
/// levels may still place it and bind its operation.
class PatternReplacer : public Component {
public:
    static void Describe(Schema<PatternReplacer>& schema);

    void Replace() {}

private:
    Ref<SceneObject> fromObject;
    Ref<SceneObject> toObject;
};

}  // namespace game
