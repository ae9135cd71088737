/*
 * Builds a level's miniature from the visuals of the things in its main pattern, placed under
 * itemAnchor. Rebuild and Deactivate switch between the built and the empty site and announce it
 * through OnChange, while Show and Hide play the animations. The sequences' root moves with the
 * state: under the anchor when built, out of the hierarchy when empty.
 */
#include "quests/world_map/world_map_building.h"

#include <ranges>

#include "engine/animation/animator.h"
#include "engine/animation/sequence_player.h"
#include "world/patterns/things_pattern_config.h"
#include "world/things/thing_config.h"

namespace game {

REGISTER_TYPE(WorldMapBuilding);

void WorldMapBuilding::Describe(Schema<WorldMapBuilding>& schema) {
    schema.Field("levelInfo", &WorldMapBuilding::levelInfo);
    schema.Field("selfAnimator", &WorldMapBuilding::selfAnimator).Required();
    schema.Field("itemAnchor", &WorldMapBuilding::itemAnchor).Required();
    schema.Field("sequencesRoot", &WorldMapBuilding::sequencesRoot);
    schema.Field("activeSequence", &WorldMapBuilding::activeSequence);
    schema.Field("disabledSequence", &WorldMapBuilding::disabledSequence);
    schema.Field("generateMoney", &WorldMapBuilding::generateMoney);
}

void WorldMapBuilding::OnLoaded() {
    // Not in OnCreate: a building that is deactivated first never gets there.
    if (sequencesRoot) sequencesStartScale = sequencesRoot->LocalScale();
}

void WorldMapBuilding::OnCreate() {
    SetSequenceActive(true);
}

// Needs a level with a main pattern, so callers check IsExits first.
void WorldMapBuilding::Rebuild() {
    Object().SetActive(true);
    for (SceneObject* child : itemAnchor->Children() | std::views::reverse) {
        // The sequences' root hangs under the same anchor while the site is active, and it has to
        // survive the rebuild.
        if (sequencesRoot != child) Destroy(child);
    }
    // Starts at the building's own position, which therefore always counts: a building at x 0 with
    // items at 2 and 6 gets a middle of 3. Height is taken from the anchor instead.
    Bounds extent{Object().Position(), Object().Position()};
    for (const ThingsPatternConfig::Node& node : levelInfo->MainPattern()->Nodes) {
        // Nodes without a thing or a visual add no item and do not widen the extent.
        if (!node.Thing || !node.Thing->DynamicVisualTemplate) continue;
        const Ref<SceneObject> item = Instantiate(node.Thing->DynamicVisualTemplate, itemAnchor);
        item->SetLocalPose(node.Position, Euler(node.Rotation), node.Scale);
        extent.Include(item->Position());
    }
    middlePosition = Vec3(extent.Center().x, itemAnchor->Position().y, extent.Center().z);
    OnChange.Invoke(*this);
}

void WorldMapBuilding::Deactivate() {
    Object().SetActive(false);
    SetSequenceActive(false);
    OnChange.Invoke(*this);
}

void WorldMapBuilding::Show() {
    selfAnimator->Play("Show");
    SetSequenceActive(true);
}

void WorldMapBuilding::Hide() {
    RebuildCenter();
    selfAnimator->Play("Hide");
}

void WorldMapBuilding::RebuildCenter() {
    // Works on a copy of the list, since the loop changes the anchor's children.
    const std::vector<SceneObject*> items = itemAnchor->Children();
    for (SceneObject* item : items | std::views::reverse) {
        item->SetParent(nullptr, Keep::LocalPose);
        item->SetParent(itemAnchor, Keep::LocalPose);
    }
}

void WorldMapBuilding::SetSequenceActive(bool active) {
    if (sequencesRoot && active) {
        sequencesRoot->SetParent(itemAnchor, Keep::LocalPose);
        sequencesRoot->SetLocalPose(kZero, {}, sequencesStartScale);
    } else if (sequencesRoot) {
        // Detached, so that an inactive building does not hide it.
        sequencesRoot->SetParent(nullptr);
        // It no longer inherits the building's scale, so that is multiplied in: a start scale of 1
        // on a building at 0.5 becomes 0.5. Only x is read, which assumes a uniform scale.
        sequencesRoot->SetLocalScale(sequencesStartScale * Object().LocalScale().x);
    }
    // Both stop first, so the two sequences never play together.
    if (activeSequence) activeSequence->Stop();
    if (disabledSequence) disabledSequence->Stop();
    if (const Ref<SequencePlayer> sequence = active ? activeSequence : disabledSequence) sequence->Play();
}

}  // namespace game
