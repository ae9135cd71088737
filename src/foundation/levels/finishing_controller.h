#pragma once

#include "foundation/prelude.h"

namespace engine {
class VirtualCamera;
}  // namespace engine

namespace game {

/// The end of a building level: its completion, the finish camera, then the finish panel.
class FinishingController : public Component {
public:
    static void Describe(Schema<FinishingController>& schema);

    /// Pays the level's reward through the finish panel, when there is one, and completes the level.
    void CompleteLevel();
    /// The finish camera, the celebration, and after a delay the finish panel, which shows what was paid.
    void StartFinish();

private:
    Routine ShowFinishPanel();

    Ref<VirtualCamera> finishCamera;
    Ref<SceneObject> celebration;  ///< Switched on at the finish; may be none.
    float finishBoardDelay = 2;    ///< Game seconds.
};

}  // namespace game
