/*
 * Looks up a building's parts once, on creation, and answers from them what kind it is, what it is
 * called, what it makes and whether it is built. Where a factory and a farm are both present, the
 * factory decides the kind, name, icon and production lists. A building without a construction
 * counts as built, and as built by default. Lock and hide flags are kept here and passed on to the
 * construction, the factory and the farm.
 */
#include "world/buildings/building.h"

#include "characters/boat/boat_controller.h"
#include "engine/render/texture.h"
#include "world/buildings/buildable_construction.h"
#include "world/landscape/stairs.h"
#include "world/landscape/teleport.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"
#include "world/production/factories/factory_controller.h"
#include "world/production/farms/farm_config.h"
#include "world/production/farms/farm_controller.h"

namespace game {

REGISTER_TYPE(Building);

void Building::Describe(Schema<Building>& schema) {
    schema.Field("dependentBuildings", &Building::dependentBuildings);
    schema.Field("defaultBuildingName", &Building::defaultBuildingName);
    schema.Field("defaultBuildingIcon", &Building::defaultBuildingIcon);
}

void Building::OnCreate() {
    buildableConstruction = GetComponent<BuildableConstruction>();
    // Inactive objects are searched too, because a construction can keep parts switched off until
    // it activates them.
    factoryController = Object().GetComponentInChildren<FactoryController>(Inactive::Include);
    farmController = Object().GetComponentInChildren<FarmController>(Inactive::Include);
    teleport = Object().GetComponentInChildren<game::Teleport>(Inactive::Include);
    stairs = Object().GetComponentInChildren<game::Stairs>(Inactive::Include);

    // FindKind tests the references found above, so it has to come after those lookups.
    buildingType = FindKind();
    if (factoryController) {
        productionIn = factoryController->Config()->InInfos;
        productionOut = factoryController->Config()->OutInfos;
    } else if (farmController) {
        const FarmConfig& farm = *farmController->Config();
        // A farm gets a single output and no inputs. With a SlotsCount of 6, the list holds one
        // entry whose stack limit is 6.
        productionOut = {{.Thing = farm.EstimatedThing, .MaxThingsInStack = farm.SlotsCount}};
    }
    // Calling the setters, rather than relying on the fields' defaults, also brings the parts into
    // the same state.
    SetIsLocked(false);
    SetIsHideaded(false);
}

// The first match wins, so the order of the tests matters: a building with both a teleport and
// stairs is a Teleport.
BuildingType Building::FindKind() const {
    if (factoryController) return BuildingType::Factory;
    if (farmController) return BuildingType::Farm;
    if (GetComponent<ThingsPatternZoneBuilder>()) return BuildingType::MainBuilding;
    if (Object().GetComponentInChildren<BoatController>(Inactive::Include)) return BuildingType::Boat;
    if (teleport) return BuildingType::Teleport;
    if (stairs) return BuildingType::Stairs;
    return BuildingType::Non;
}

const std::string& Building::BuildingName() const {
    if (factoryController) return factoryController->Config()->FactoryName.key;
    if (farmController) return farmController->Config()->FarmName.key;
    return defaultBuildingName.key;
}

const Sprite* Building::BuildingIcon() const {
    if (factoryController) return factoryController->Config()->FactoryIcon;
    if (farmController) return farmController->Config()->FarmIcon;
    return defaultBuildingIcon;
}

bool Building::IsBuilt() const {
    return !buildableConstruction || buildableConstruction->IsBuilt();
}

bool Building::BuiltByDefault() const {
    return !buildableConstruction || buildableConstruction->BuiltByDefault();
}

ThingCounts Building::RequiredForBuild() const {
    // Without a construction nothing is missing, and the counts are empty.
    return buildableConstruction ? buildableConstruction->ThingsPattern()->NodesEstimatedCount() : ThingCounts();
}

const PatternNodesMap& Building::NodesMap() const {
    return buildableConstruction->ThingsPattern()->NodesMap();
}

void Building::SetIsLocked(bool value) {
    isLocked = value;
    for (ILockable* part : LockableParts()) part->SetIsLocked(value);
}

void Building::SetIsHideaded(bool value) {
    isHideaded = value;
    for (ILockable* part : LockableParts()) part->SetIsHideaded(value);
}

std::vector<ILockable*> Building::LockableParts() const {
    std::vector<ILockable*> parts{buildableConstruction.Get(), factoryController.Get(), farmController.Get()};
    // Absent parts are dropped here, so the setters can call each remaining one without a check. A
    // farm with a construction leaves two of the three pointers.
    std::erase(parts, nullptr);
    return parts;
}

Ref<Building> FindFactoryBuilding(const ThingConfig* thing, const std::vector<Ref<Building>>& buildings) {
    const auto found = std::ranges::find_if(buildings, [thing](const Ref<Building>& building) {
        // Empty references are passed over, and the kind is tested as well as the product, so a
        // farm that grows the same item does not match.
        return building && building->BuildingType() == BuildingType::Factory && building->Produces(thing);
    });
    return found == buildings.end() ? nullptr : *found;
}

}  // namespace game
