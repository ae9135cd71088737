#pragma once

#include "foundation/prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Gives a box the ground rectangle that the remote configuration holds under its name, if any.
class RemoteOffsetedTrigger : public Component {
public:
    static void Describe(Schema<RemoteOffsetedTrigger>& schema);

private:
    void OnStart() override;

    std::string triggerName;
    Ref<BoxCollider> selfCollider;
};

}  // namespace game
