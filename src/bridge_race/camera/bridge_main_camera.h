#pragma once

#include "foundation/prelude.h"

namespace game {

class BackPackController;

/// Widens the view as the stack of the racer that its virtual camera looks at grows.
class BridgeMainCamera : public Component {
public:
    static void Describe(Schema<BridgeMainCamera>& schema);

    /// Of the highest point that it keeps in view, above the racer's feet.
    float CurrentHeight() const { return groupPointUp ? groupPointUp->LocalPosition().y : 0; }
    /// Starts to frame the stack as it is now.
    void Repos();
    /// Stays where it is.
    void StopAndDetach();

private:
    void OnCreate() override;
    Routine MovePoints(Vec3 down, Vec3 up);

    float baseSize = 8;  ///< The radius that is always in view.
    float maxHeight = 40;

    Ref<BackPackController> backPack;
    Ref<SceneObject> group;
    Ref<SceneObject> groupPointUp;
    Ref<SceneObject> groupPointDown;
    Vec3 velocityUp;
    Vec3 velocityDown;
};

}  // namespace game
