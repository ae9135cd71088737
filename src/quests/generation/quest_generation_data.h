#pragma once

#include "quests/generation/quest_plan.h"

namespace game {

class BackPackController;
class Building;
class IMiningZone;
class ThingsPattern;

/// What generation knows of the level's scene.
struct QuestLevel {
    static QuestLevel Survey(ThingsPattern& mainPattern);

    Ref<Building> FindFactoryBuilding(const ThingConfig* thing) const;
    Ref<Building> FindMainBuilding() const;
    /// The buildings that the sources of the item depend on. An entry may be empty.
    OrderedSet<Ref<Building>> FindDependentBuildings(const ThingConfig* thing) const;

    Ref<ThingsPattern> MainPattern;
    std::vector<Ref<Building>> AllBuildings;
    std::vector<Ref<IMiningZone>> AllMiningZones;
    ThingSet SpawnedThings;  ///< What mining zones and sheep give.
    Ref<BackPackController> PlayerBackPack;
};

/// What a configuration is asked to make quests for. Each step down the configurations changes a copy.
struct QuestGenerationData {
    const QuestLevel* Level = nullptr;
    QuestPlan* Plan = nullptr;
    QuestPlan::Chain TargetChain;
    game::QuestsGroup QuestsGroup;
    Ref<BaseQuest> ParentQuest;
    const game::ThingConfig* ThingConfig = nullptr;
    int DestinationValue = 1;
    bool GenerateChildQuests = true;
    /// The requests that led here. Meeting one again means that the configurations or the recipes form a cycle.
    OrderedSet<std::pair<const BaseQuestConfig*, const game::ThingConfig*>> Lineage;
};

}  // namespace game
