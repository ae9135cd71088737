/*
 * Puts randomly drawn chests on a share of the spawn points and keeps a map from each closed chest
 * to its point. An opened chest leaves the map through its OnOpened event, and saving writes the
 * points that remain. Loading puts chests back on those points, or makes a fresh draw when there
 * is no record. Only points are saved, so a restored chest may get another configuration than
 * before.
 */
#include "world/chests/chest_spawner.h"

#include <numeric>

#include "foundation/utilities/random_helper.h"
#include "interface/sdk/orvane.h"
#include "world/chests/chest.h"

namespace game {

REGISTER_TYPE(ChestSpawner);

void ChestSpawner::Describe(Schema<ChestSpawner>& schema) {
    schema.Field("chestConfigs", &ChestSpawner::chestConfigs);
    schema.Field("transforms", &ChestSpawner::transforms);
    schema.Field("rate", &ChestSpawner::rate);
}

void ChestSpawner::OnCreate() {
    SavableObjectBase::OnCreate();
    if (transforms.empty()) transforms.assign(Object().Children().begin(), Object().Children().end());
    if (Orvane::gameConfig().disableChests != 0) Object().SetActive(false);
}

int ChestSpawner::ChestsTransformsCount() const {
    return static_cast<int>(std::min<size_t>(transforms.size(), UINT8_MAX));
}

void ChestSpawner::SpawnChests() {
    std::vector<int> freePoints(ChestsTransformsCount());
    std::iota(freePoints.begin(), freePoints.end(), 0);
    activeChests.clear();
    // The share is rounded down: 7 points at a rate of 0.5 give 3 chests. Clamping the rate keeps
    // the draws from outnumbering the points.
    for (int left = TruncateToInt(Clamp01(rate) * static_cast<float>(freePoints.size())); left > 0; --left) {
        const int point = RandomHelper::GetRandom(freePoints);
        SpawnNewChest(DrawConfig(), point);
        // A used point leaves the pool, so no two chests of a draw share one.
        std::erase(freePoints, point);
    }
    OnChange.Invoke();
}

Ref<Chest> ChestSpawner::SpawnNewChest(const ChestConfig* chestConfig, int posIndex) {
    // This also catches the null that DrawConfig gives for an empty list, and a saved point that
    // no longer exists.
    if (!chestConfig || posIndex < 0 || posIndex >= ChestsTransformsCount()) return nullptr;
    const SceneObject& point = *transforms[posIndex];
    const Ref<Chest> chest = chestConfig->CrateOne(point.Position(), point.Rotation());
    if (!chest) return nullptr;
    // The index fits the byte, since the check above keeps it below a count of at most 255.
    activeChests[chest] = static_cast<uint8_t>(posIndex);
    chest->OnOpened.Subscribe(this, &ChestSpawner::OnChestOpened);
    return chest;
}

const ChestConfig* ChestSpawner::DrawConfig() const {
    return chestConfigs.empty() ? nullptr : RandomHelper::GetRandom(chestConfigs);
}

void ChestSpawner::OnChestOpened(Chest& chest) {
    if (activeChests.erase(chest)) OnChange.Invoke();
}

void ChestSpawner::UpdateSavableData() {
    ChestSaveData record;
    for (const auto& [chest, point] : activeChests) record.ActiveChestsIndexes.push_back(point);
    GetSpecificSaveData().AddChest(GetSaveName(), std::move(record));
}

void ChestSpawner::Load() {
    const ChestSaveData* record = GetSpecificSaveData().Chests.Find(GetSaveName());
    // A record without any points is still a record: once all chests are opened, none come back on
    // loading.
    if (!record) return SpawnChests();
    activeChests.clear();
    for (const uint8_t point : record->ActiveChestsIndexes) SpawnNewChest(DrawConfig(), point);
}

}  // namespace game
