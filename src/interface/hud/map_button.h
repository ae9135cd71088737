#pragma once

#include "foundation/prelude.h"

namespace game {

/// Opens the world map, once the player has reached it. Its badge shows when idle income is worth collecting.
class MapButton : public Component {
public:
    static void Describe(Schema<MapButton>& schema);

    void LoadWorldMap();
    /// Points at the button for a moment.
    void ShowFinger();

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine AlertWhenDue();
    Routine PointFinger();

    Ref<SceneObject> alertObject;
    Ref<SceneObject> tutorialFinger;
    float fingerTime = 2;  ///< Game seconds.

    RoutineHandle fingerRoutine;
};

}  // namespace game
