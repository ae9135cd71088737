#pragma once

#include "foundation/prelude.h"

namespace game {

class ThingsPattern;
class UiObjectInfosPanel;

/// While enabled, hangs the list of what a construction still needs over it.
class UiThingsPatternInfo : public Component {
public:
    static void Describe(Schema<UiThingsPatternInfo>& schema);

    /// The point that the list follows.
    SceneObject& TargetTransform() const { return targetTransform ? *targetTransform : Object(); }
    /// Moves that point, unless it was placed by hand.
    void TrySetTargetTransformPosition(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ThingsPattern> targetPattern;
    const Template* elementTemplate = nullptr;
    Ref<SceneObject> targetTransform;
    bool manualTargetTransform = false;

    Ref<UiObjectInfosPanel> infosPanel;
    Ref<SceneObject> elementObject;
};

}  // namespace game
