/*
 * Measures a box in the zone's own space around world points and shapes the zone's box collider to
 * it, so that the result of `Around` can go straight into `Fit`.
 */
#include "world/mining/zone_trigger.h"

#include "engine/physics/collider.h"
#include "foundation/utilities/component_extensions.h"

namespace game::ZoneTrigger {

Bounds Around(const SceneObject& zone, std::span<const Vec3> points) {
    // Applied at both ends, so each dimension grows by 4.
    constexpr Vec3 kMargin{2};
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(zone.InverseTransformPoint(point));
    return {bounds.min - kMargin, bounds.max + kMargin};
}

void Fit(SceneObject& zone, const Bounds& bounds) {
    const auto box = BrenvikExtensions::GetOrAddComponent<BoxCollider>(zone);
    box->SetTrigger(true);
    box->SetCenter(bounds.Center());
    box->SetSize(bounds.Size());
}

}  // namespace game::ZoneTrigger
