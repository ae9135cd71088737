#pragma once

#include "foundation/prelude.h"

namespace engine {
class BoxCollider;
class TargetGroup;
}  // namespace engine

namespace game {

class ThingsPattern;
class ThingsPatternConfig;

/// Gives the main construction its configuration, and fits the borders, volumes and camera targets around it.
class ThingsPatternZoneBuilder : public Component {
public:
    static void Describe(Schema<ThingsPatternZoneBuilder>& schema);

    Ref<ThingsPattern> Pattern() const { return pattern; }
    /// Null keeps the site's own configuration. Call it once: each call lays another set of borders.
    void SetPattern(const ThingsPatternConfig* newConfig);
    void MarkPatternAsMainConstruction();

private:
    // The boxes are relative to this object's position.
    void Init();
    Bounds CorrectBounds(const Bounds& nodes) const;
    void Frame(const Bounds& site);
    void FitVolumes(const Bounds& yard);
    void FillRectangle(const Template* corner, const Template* edge, const Bounds& area, Quat correction);

    Ref<ThingsPattern> pattern;
    const Template* cornerTemplate = nullptr;
    const Template* edgeTemplate = nullptr;  ///< One unit long.
    const Template* standTemplate = nullptr;
    Ref<SceneObject> floor;  ///< One unit square; stretched over the yard.
    bool fitToRightCorner = false;
    Ref<BoxCollider> collider;  ///< Keeps walkers off the site.
    float trigerBorderSize = 1;
    Ref<TargetGroup> targetGroup;
    float additionalZoom = 1;
    Ref<SceneObject> cameraFollow;
};

}  // namespace game
