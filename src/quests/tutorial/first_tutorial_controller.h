#pragma once

#include "foundation/prelude.h"

namespace game {

class DestinationArrow;
class PlayerMovement;
class QuestsController;

/// Teaches the first level: it brings in the quest row, the arrow and the drag hint after the intro, and shows the
/// main building after the first quest.
class FirstTutorialController : public Component {
public:
    static void Describe(Schema<FirstTutorialController>& schema);

    // The intro begins with the first of these and ends with the second.
    void DeactivateArrow();
    void StartFirstTutorial();

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnActiveQuestChanged();
    void OnQuestCompleted();
    Routine IntroduceControls();
    Routine ShowMainBuilding();
    void OnOverlayStartsToHide();
    Routine ReturnToPlayer();

    Ref<DestinationArrow> destinationArrow;
    Ref<SceneObject> mainBuildingCamera;

    Ref<QuestsController> questsController;
    Ref<PlayerMovement> movement;
    bool listenDragTutorial = false;
    bool skipDragTutorial = false;
    bool isTutorShowed = false;
};

}  // namespace game
