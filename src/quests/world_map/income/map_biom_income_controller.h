#pragma once

#include "quests/world_map/income/map_biom_income_data.h"

namespace game {

class WorldMapBuilding;

/// The idle income of one biome. Its object's name names the stored record, and the buildings are its children.
class MapBiomIncomeController : public Component {
public:
    static void Describe(Schema<MapBiomIncomeController>& schema);

    /// Where the biome's button floats.
    SceneObject& ButtonTarget() const { return buttonTarget ? *buttonTarget : Object(); }

    /// Since the last claim, from 0 up to the cap.
    float CurrentSeconds() const;
    /// The share of the cap.
    float CurrentProgress() const;
    float GetMoneyForSpan(float seconds) const;
    /// What the whole ticks so far are worth, rounded up.
    int CurrentMoneyForAdd(float multFactor) const;
    int MaxMoney() const;

    /// Pays, starts the clock again, and gives the amount.
    int ClaimMoney(float multFactor);
    void ResetGetTime();

private:
    void OnCreate() override;
    void OnStart() override;
    int ActiveBuildings() const;

    Ref<SceneObject> buttonTarget;

    std::vector<Ref<WorldMapBuilding>> myBuildings;
    MapBiomIncomeData::BiomInfo biomInfo;
};

}  // namespace game
