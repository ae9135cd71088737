/*
 * Works out one biome's idle income from the time since its last claim. The stored record is
 * fetched on creation; on start the active earning buildings are counted, the record is brought up
 * to date, and the biome registers with the panel unless the count is 0. Nothing accumulates
 * between calls: each amount is computed anew from the last claim time, the active buildings and
 * the remote rates. A claim pays the amount and restarts the clock.
 */
#include "quests/world_map/income/map_biom_income_controller.h"

#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/remote/parsed_remote_data.h"
#include "quests/world_map/income/ui_map_biom_income_panel.h"
#include "quests/world_map/world_map_building.h"

namespace game {
namespace {

const MetaRemoteData& Rates() {
    return Game::ParsedRemoteData().MetaRemoteData();
}

// A negative remote cap becomes 0, because std::clamp in CurrentSeconds needs an upper bound that
// is not below the lower one.
float LongestSpan() {
    return std::max(Rates().money_max_time, 0.0f);
}

}  // namespace

REGISTER_TYPE(MapBiomIncomeController);

void MapBiomIncomeController::Describe(Schema<MapBiomIncomeController>& schema) {
    schema.Field("buttonTarget", &MapBiomIncomeController::buttonTarget);
}

void MapBiomIncomeController::OnCreate() {
    biomInfo = Game::MapBiomIncomeData().Get(Object().Name());
}

void MapBiomIncomeController::OnStart() {
    myBuildings = Object().GetComponentsInChildren<WorldMapBuilding>();
    std::erase_if(myBuildings, [](const auto& building) { return !building->GenerateMoney(); });
    const int count = ActiveBuildings();
    if (count == 0) return;
    if (count != biomInfo.ActiveBuildings) {
        // Going from no buildings to some starts the clock now, so earlier time pays nothing.
        // Going from 2 to 3 keeps the old time, and the seconds already waiting are then paid at
        // the new count.
        if (biomInfo.ActiveBuildings == 0) biomInfo.LastGetTime = WallClock::Now();
        biomInfo.ActiveBuildings = count;
        Game::MapBiomIncomeData().Set(biomInfo);
    }
    FindComponent<UiMapBiomIncomePanel>()->AddMapBiomIncomeController(*this);
}

int MapBiomIncomeController::ActiveBuildings() const {
    return static_cast<int>(std::ranges::count_if(myBuildings, [](const auto& each) { return each->IsActive(); }));
}

float MapBiomIncomeController::CurrentSeconds() const {
    return std::clamp(static_cast<float>(WallClock::Now().SecondsSince(biomInfo.LastGetTime)), 0.0f, LongestSpan());
}

float MapBiomIncomeController::CurrentProgress() const {
    return InverseLerp(0, LongestSpan(), CurrentSeconds());
}

float MapBiomIncomeController::GetMoneyForSpan(float seconds) const {
    const int count = ActiveBuildings();
    const std::vector<float>& rates = Rates().buildings_money_per_second;
    if (rates.empty()) return static_cast<float>(count) * seconds * Rates().money_per_second;
    float rate = 0;
    // Buildings past the end of the list earn its last rate: rates of 1 and 0.5 with three
    // buildings give 1 + 0.5 + 0.5 = 2 per second.
    for (int i = 0; i < count; ++i) rate += rates[std::min(static_cast<size_t>(i), rates.size() - 1)];
    return rate * seconds;
}

int MapBiomIncomeController::CurrentMoneyForAdd(float multFactor) const {
    const float seconds = CurrentSeconds();
    const float tick = Rates().money_tik_seconds;
    // Only whole ticks count: 37 seconds with a tick of 10 pay for 30. A tick of 0 or less counts
    // the seconds as they are and keeps fmod from dividing by zero.
    const float counted = tick > 0 ? seconds - std::fmod(seconds, tick) : seconds;
    return std::max(CeilToInt(GetMoneyForSpan(counted) * multFactor), 0);
}

int MapBiomIncomeController::MaxMoney() const {
    return std::max(RoundToInt(GetMoneyForSpan(LongestSpan())), 0);
}

int MapBiomIncomeController::ClaimMoney(float multFactor) {
    // Must be read before ResetGetTime, which brings the elapsed time back to 0.
    const int amount = CurrentMoneyForAdd(multFactor);
    const Prefs::Batch timeAndMoney;
    ResetGetTime();
    Game::PlayerMoneyController().AddMoney(amount, "map");
    return amount;
}

void MapBiomIncomeController::ResetGetTime() {
    biomInfo.LastGetTime = WallClock::Now();
    Game::MapBiomIncomeData().Set(biomInfo);
}

}  // namespace game
