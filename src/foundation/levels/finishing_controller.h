#pragma once

#include "foundation/prelude.h"

namespace engine {
class VirtualCamera;
}  // namespace engine

namespace game {

/// The end of a building level: the finish camera, then the finish panel.
class FinishingController : public Component {
public:
    static void Describe(Schema<FinishingController>& schema);

    void StartFinish();

private:
    Routine ShowFinishPanel();

    Ref<VirtualCamera> finishCamera;
    Ref<SceneObject> celebration;  ///< Switched on at the finish; may be none.
    float finishBoardDelay = 2;    ///< Game seconds.
};

}  // namespace game
