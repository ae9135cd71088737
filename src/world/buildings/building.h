#pragma once

#include "world/buildings/dependent_buildings.h"
#include "world/buildings/lockable.h"
#include "world/patterns/pattern_node.h"
#include "world/production/factories/factory_config.h"

namespace game {

class BuildableConstruction;
class FactoryController;
class FarmController;
class Stairs;
class Teleport;

enum class BuildingType {
    Non = 0,
    Factory = 10,
    Farm = 20,
    ResourceGenerator = 30,
    MainBuilding = 31,
    Boat = 50,
    Teleport = 60,
    Stairs = 70,
};
DESCRIBE_ENUM(BuildingType, Non, Factory, Farm, ResourceGenerator, MainBuilding, Boat, Teleport, Stairs);

/// The face of a building toward quests and the map. It sits on the building's root and finds the parts below it.
class Building : public Component, public ILockable, public IDependentBuildings {
public:
    static void Describe(Schema<Building>& schema);

    game::BuildingType BuildingType() const { return buildingType; }
    /// A text key.
    const std::string& BuildingName() const;
    const Sprite* BuildingIcon() const;
    const std::vector<ProductionInfo>& ProductionIn() const { return productionIn; }
    const std::vector<ProductionInfo>& ProductionOut() const { return productionOut; }
    bool Produces(const ThingConfig* thing) const {
        return std::ranges::find(productionOut, thing, &ProductionInfo::Thing) != productionOut.end();
    }

    // Its parts; each may be absent.
    Ref<BuildableConstruction> Construction() const { return buildableConstruction; }
    Ref<FactoryController> Factory() const { return factoryController; }
    Ref<FarmController> Farm() const { return farmController; }
    Ref<game::Teleport> Teleport() const { return teleport; }
    Ref<game::Stairs> Stairs() const { return stairs; }

    bool IsBuilt() const;
    bool BuiltByDefault() const;
    /// The items that its site still misses.
    ThingCounts RequiredForBuild() const;
    /// Only for a building with a construction.
    const PatternNodesMap& NodesMap() const;

    bool IsLocked() const override { return isLocked; }
    void SetIsLocked(bool value) override;
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override;

private:
    void OnCreate() override;

    game::BuildingType FindKind() const;
    std::vector<ILockable*> LockableParts() const;

    TextKey defaultBuildingName{"Building"};
    const Sprite* defaultBuildingIcon = nullptr;

    Ref<BuildableConstruction> buildableConstruction;
    Ref<FactoryController> factoryController;
    Ref<FarmController> farmController;
    Ref<game::Teleport> teleport;
    Ref<game::Stairs> stairs;
    game::BuildingType buildingType = game::BuildingType::Non;
    std::vector<ProductionInfo> productionIn;
    std::vector<ProductionInfo> productionOut;
    bool isLocked = false;
    bool isHideaded = false;
};

/// The first of the buildings that is a factory of the item.
Ref<Building> FindFactoryBuilding(const ThingConfig* thing, const std::vector<Ref<Building>>& buildings);

}  // namespace game
