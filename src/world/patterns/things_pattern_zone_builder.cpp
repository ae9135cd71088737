/*
 * Lays out everything that surrounds a construction site from the box of its nodes. The box is
 * first moved to where the site belongs, the pattern's object is shifted to match, and the camera
 * targets are set on it. One unit around that box lies the yard, from which the colliders, the
 * info widget, the floor and the border take their measures, with a ring of stands one unit
 * further out. The configuration has to be in place before this runs, as each measure derives from
 * it.
 */
#include "world/patterns/things_pattern_zone_builder.h"

#include "engine/camera/target_group.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "foundation/utilities/component_extensions.h"
#include "interface/widgets/ui_things_pattern_info.h"
#include "world/patterns/things_pattern.h"

namespace game {
namespace {

/// The box with one more unit on every side.
Bounds Grown(const Bounds& box) {
    return {box.min - kOne, box.max + kOne};
}

// The box's own object is moved first, so that the centre can be given relative to that position.
void Fit(BoxCollider& box, Vec3 position, Vec3 center, Vec3 size) {
    box.Object().SetPosition(position);
    box.SetCenter(center);
    box.SetSize(size);
}

}  // namespace

REGISTER_TYPE(ThingsPatternZoneBuilder);

void ThingsPatternZoneBuilder::Describe(Schema<ThingsPatternZoneBuilder>& schema) {
    schema.Field("pattern", &ThingsPatternZoneBuilder::pattern);
    schema.Field("cornerTemplate", &ThingsPatternZoneBuilder::cornerTemplate);
    schema.Field("edgeTemplate", &ThingsPatternZoneBuilder::edgeTemplate);
    schema.Field("standTemplate", &ThingsPatternZoneBuilder::standTemplate);
    schema.Field("floor", &ThingsPatternZoneBuilder::floor);
    schema.Field("fitToRightCorner", &ThingsPatternZoneBuilder::fitToRightCorner);
    schema.Field("collider", &ThingsPatternZoneBuilder::collider);
    schema.Field("trigerBorderSize", &ThingsPatternZoneBuilder::trigerBorderSize);
    schema.Field("targetGroup", &ThingsPatternZoneBuilder::targetGroup);
    schema.Field("additionalZoom", &ThingsPatternZoneBuilder::additionalZoom);
    schema.Field("cameraFollow", &ThingsPatternZoneBuilder::cameraFollow);
}

void ThingsPatternZoneBuilder::SetPattern(const ThingsPatternConfig* newConfig) {
    if (pattern && newConfig) pattern->SetPatternConfig(newConfig);
    Init();
}

void ThingsPatternZoneBuilder::MarkPatternAsMainConstruction() {
    pattern->MarkAsMainConstruction();
}

// Without a pattern or a configuration the box is empty, and the surroundings are laid around this
// object's own position.
void ThingsPatternZoneBuilder::Init() {
    const ThingsPatternConfig* config = pattern ? pattern->PatternConfig() : nullptr;
    const Bounds nodes = config ? config->CalculateBounds() : Bounds();
    const Bounds site = CorrectBounds(nodes);
    // Nodes keep their local positions, so the whole site moves instead. Nodes from (0, 0, 0) to
    // (4, 2, 2) have their centre at (2, 1, 1); for a site centred on (0, 1, 0) the pattern goes
    // to (-2, 0, -1) from here.
    if (pattern) pattern->Object().SetPosition(Object().Position() - nodes.Center() + site.Center());
    Frame(site);

    const Bounds yard = Grown(site);
    FitVolumes(yard);
    if (const auto widget = Object().GetComponentInChildren<UiThingsPatternInfo>(Inactive::Include)) {
        widget->TrySetTargetTransformPosition(Object().Position() + Vec3(yard.Center().x, 0, yard.min.z));
    }
    // The added up vector keeps the floor's height scale at 1, since the flattened size has none.
    if (floor) floor->SetLocalPose(Flat(yard.Center()), {}, Flat(yard.Size()) + kUp);
    FillRectangle(cornerTemplate, edgeTemplate, yard, Euler(-90, 0, 0));
    FillRectangle(standTemplate, standTemplate, Grown(yard), {});
}

// Fitting to the corner puts the box's right near corner on this object: a box of 4 by 2 is
// shifted by (-2, 1) on the ground and covers x from -4 to 0 and z from 0 to 2. The height stays
// that of the nodes.
Bounds ThingsPatternZoneBuilder::CorrectBounds(const Bounds& nodes) const {
    const Vec3 shift = fitToRightCorner ? Vec3(-nodes.Extents().x, 0, nodes.Extents().z) : kZero;
    return Bounds::Around(shift + kUp * nodes.Center().y, nodes.Size());
}

void ThingsPatternZoneBuilder::Frame(const Bounds& site) {
    if (cameraFollow) cameraFollow->SetPosition(Object().Position() + site.Center());
    if (!targetGroup) return;
    SceneObject& member = SceneObject::Create("TG-0", Object());
    member.SetLocalPosition(site.Center());
    // Half the ground diagonal reaches the site's corners: half sizes of 3 and 4 give 5, plus the
    // additional zoom.
    targetGroup->AddMember(member, 1, Length(Flat(site.Extents())) + additionalZoom);
}

void ThingsPatternZoneBuilder::FitVolumes(const Bounds& yard) {
    // One unit more in all is half a unit on each side, past the line on which the border pieces
    // stand.
    const Vec3 blocked = yard.Size() + kOne;
    if (collider) {
        Fit(*collider, Object().Position(), yard.Center(), blocked);
        const auto obstacle = BrenvikExtensions::GetOrAddComponent<NavMeshObstacle>(collider->Object());
        obstacle->SetBox(yard.Center(), blocked);
        obstacle->SetCarving(true);
    }
    if (const auto trigger = pattern ? pattern->TriggerCollider().As<BoxCollider>() : nullptr) {
        // The border counts twice because a size spans both sides. The trigger has to reach beyond
        // the collider, or a walker whom the collider stops could not enter it. A yard 6 wide
        // gives a collider of 7 and, with a border of 1, a trigger of 9.
        Fit(*trigger, Object().Position(), yard.Center(), blocked + Vec3(2 * trigerBorderSize));
    }
}

void ThingsPatternZoneBuilder::FillRectangle(const Template* corner, const Template* edge, const Bounds& area,
                                             Quat correction) {
    const auto lay = [&](const Template* piece, float x, float z, float turn) {
        if (const auto copy = piece ? Instantiate(piece, Object()) : nullptr) {
            copy->SetPosition(Object().Position() + Vec3(x, 0, z));
            // The correction applies first and stands the piece up; the turn about the vertical
            // then faces it to its side.
            copy->SetRotation(AngleAxis(turn, kUp) * correction);
        }
    };
    lay(corner, area.min.x, area.min.z, -90);
    lay(corner, area.min.x, area.max.z, 0);
    lay(corner, area.max.x, area.max.z, 90);
    lay(corner, area.max.x, area.min.z, 180);
    // Starts one unit in and stops short of the far corner, so no edge piece lands on a corner:
    // from -3 to 3 they stand at -2, -1, 0, 1 and 2.
    for (float x = area.min.x + 1; x < area.max.x; ++x) {
        lay(edge, x, area.min.z, 180);
        lay(edge, x, area.max.z, 0);
    }
    for (float z = area.min.z + 1; z < area.max.z; ++z) {
        lay(edge, area.min.x, z, -90);
        lay(edge, area.max.x, z, 90);
    }
}

}  // namespace game
