/*
 * Maps the player's growing level index onto levels and biomes and moves the game from one level
 * to the next. The lists start as copies of the authored ones, and remote data may replace them.
 * LoadNext picks the level and hands it to the LoadingController, whose events set the current
 * level and raise OnChange; CompleteCurrent advances the index on which the next LoadNext depends.
 * The lookups rely on the endgame biome holding at least one level.
 */
#include "foundation/levels/levels_controller.h"

#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/game_config.h"
#include "foundation/levels/in_game_controller.h"
#include "foundation/levels/loading_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/saves/saves_controller.h"
#include "interface/analytics/rate_us_controller.h"
#include "interface/sdk/orvane.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"

namespace game {
namespace {

struct BiomInfoData {
    static void Describe(Schema<BiomInfoData>& schema) {
        schema.Field("Name", &BiomInfoData::Name);
        schema.Field("Levels", &BiomInfoData::Levels);
    }

    bool IsEmpty() const { return Name.empty() || Levels.empty(); }

    std::string Name;
    std::vector<std::string> Levels;  ///< Asset names.
};

/// The record of the remote key "levels".
struct LevelsData {
    static void Describe(Schema<LevelsData>& schema) {
        schema.Field("GameBioms", &LevelsData::GameBioms);
        schema.Field("EndgameBiom", &LevelsData::EndgameBiom);
    }

    std::vector<BiomInfoData> GameBioms;
    // Stays unset when the remote record leaves it out, which keeps the present endgame biome.
    std::optional<BiomInfoData> EndgameBiom;
};

const LevelsWithBiomsConfig& Config() {
    return *Game::GameConfig().LevelsConfig;
}

int PlayerIndex() {
    return Game::PlayerData().CurrentLevelIndex();
}

bool InBootScene() {
    return Scenes::ActiveName() == LevelsController::kBootScene;
}

bool IsMap(const LevelInfo* level) {
    return level->GameType == GameType::MapMeta;
}

/// How many of the first `count` levels are not world-map entries.
int CountPlayable(std::span<const LevelInfo* const> levels, size_t count = SIZE_MAX) {
    return static_cast<int>(std::ranges::count_if(levels.first(std::min(count, levels.size())), std::not_fn(IsMap)));
}

// Unknown names are logged and skipped, so the biome can end up with fewer levels than the data
// names, or with none.
BiomInfo BuildBiom(const BiomInfoData& data) {
    BiomInfo biom{.Name = data.Name};
    for (const std::string& name : data.Levels) {
        if (const LevelInfo* level = Config().FindLevelInfo(name)) {
            biom.Levels.push_back(level);
        } else {
            Log::Error("Parce levels info, unnown: {}", name);
        }
    }
    return biom;
}

}  // namespace

// The biomes are copied, so remote data changes only this controller's lists and not the asset;
// the level pointers in them still point to the shared assets.
LevelsController::LevelsController() : gameBioms(Config().gameBioms), endgameBiom(Config().endgameBiom) {
    LoadingController& loading = Game::LoadingController();
    // The level is set before its scene is replaced, since InGameController::OnCreate reads
    // Current for its main pattern.
    loading.OnBeforeSceleLoad.Subscribe(this, &LevelsController::SetCurrent);
    loading.OnSceleLoaded.Subscribe(this, [this](const LevelInfo* level) {
        SetCurrent(level);
        OnChange.Invoke();
    });
    Scenes::OnFailed().Subscribe(this, &LevelsController::StopForScene);
}

void LevelsController::StopForScene(const std::string& name) {
    Log::Warning("The game stops, since the scene \"{}\" cannot be loaded", name);
    Application::QuitOnError();
}

void LevelsController::ParceFromRemoteConfig() {
    LevelsData data;
    if (!ReadRemoteRecord(&OrvaneGameConfig::levels, data)) return;

    // Remote biomes replace the whole list and are not merged into it; an absent or empty list
    // leaves the present one alone.
    if (!data.GameBioms.empty()) gameBioms.clear();
    for (const BiomInfoData& biom : data.GameBioms) {
        if (biom.IsEmpty()) {
            Log::Error("Parce levels info, empty biome!");
        } else {
            gameBioms.push_back(BuildBiom(biom));
        }
    }

    if (!data.EndgameBiom) return;
    BiomInfo endgame = data.EndgameBiom->IsEmpty() ? BiomInfo() : BuildBiom(*data.EndgameBiom);
    // Checked after the names are resolved, since a biome full of unknown names is empty too, and
    // GetLevelInfo and GetVisualLevelId divide by the number of endgame levels.
    if (endgame.Levels.empty()) {
        Log::Error("Parce levels info, empty end biome!");
    } else {
        endgameBiom = std::move(endgame);
    }
}

std::vector<const LevelInfo*> LevelsController::GameLevels() const {
    std::vector<const LevelInfo*> levels;
    for (const BiomInfo& biom : gameBioms) levels.insert(levels.end(), biom.Levels.begin(), biom.Levels.end());
    return levels;
}

const LevelInfo* LevelsController::GetLevelInfo(int index) const {
    // Negative indices count as 0. With game biomes of 3 and 2 levels and an endgame of 4, index 4
    // leaves 1 after the first biome and gives the second level of the second; index 10 leaves 5
    // after both, and 5 % 4 gives the endgame's second level.
    size_t rest = std::max(index, 0);
    for (const BiomInfo& biom : gameBioms) {
        if (rest < biom.Levels.size()) return biom.Levels[rest];
        rest -= biom.Levels.size();
    }
    return endgameBiom.Levels[rest % endgameBiom.Levels.size()];
}

const LevelInfo* LevelsController::GetDesiredLevelInfo() const {
    return GetLevelInfo(PlayerIndex());
}

int LevelsController::GetLevelId(const LevelInfo* level) const {
    std::vector<const LevelInfo*> levels = GameLevels();
    levels.insert(levels.end(), endgameBiom.Levels.begin(), endgameBiom.Levels.end());
    if (const auto found = std::ranges::find(levels, level); found != levels.end()) {
        return static_cast<int>(found - levels.begin());
    }
    Log::Error("Can't find LevelId for: {} return PlayerData.CurrentLevelIndex ", level ? level->Name() : "");
    return PlayerIndex();
}

// Takes off each biome's size until the index fits. With biomes of 3 and 2 levels, index 3 gives
// biome 1, while index 5 runs past both and gives 2, the endgame.
int LevelsController::GetActiveBiomIndex(int index) const {
    int biomIndex = 0;
    for (const BiomInfo& biom : gameBioms) {
        if (index < std::ssize(biom.Levels)) break;
        index -= static_cast<int>(biom.Levels.size());
        ++biomIndex;
    }
    return biomIndex;
}

int LevelsController::GetActiveBiomIndex() const {
    return GetActiveBiomIndex(PlayerIndex());
}

const BiomInfo& LevelsController::GetBiomOfLevel(const LevelInfo* level) const {
    for (const BiomInfo& biom : gameBioms) {
        if (std::ranges::find(biom.Levels, level) != biom.Levels.end()) return biom;
    }
    return endgameBiom;
}

int LevelsController::GetVisualLevelId(int index) const {
    if (index <= 0) return 0;
    const std::vector<const LevelInfo*> levels = GameLevels();
    if (index <= std::ssize(levels)) return CountPlayable(levels, index);

    // Past the game levels, whole rounds of the endgame are counted first and then the started
    // one. With 5 game levels, one of them a map, and 4 endgame levels beginning with a map, index
    // 14 is 9 levels in: 2 rounds and 1 level, so 4 + 2 * 3 + 0 = 10.
    const std::vector<const LevelInfo*>& cycle = endgameBiom.Levels;
    const auto [rounds, rest] = std::div(index - static_cast<int>(levels.size()), static_cast<int>(cycle.size()));
    return CountPlayable(levels) + rounds * CountPlayable(cycle) + CountPlayable(cycle, rest);
}

int LevelsController::GetBiomStartLevelIndex(int biomIndex) const {
    int count = 0;
    // World-map entries are left out, to match GetVisualLevelId. A biome index beyond the list
    // gives the total of all game biomes.
    for (int i = 0; i < biomIndex && i < std::ssize(gameBioms); ++i) count += CountPlayable(gameBioms[i].Levels);
    return count;
}

bool LevelsController::IsMapLevelId(int index) const {
    return IsMap(GetLevelInfo(index));
}

bool LevelsController::ShowsMapBefore() const {
    const std::vector<const LevelInfo*> levels = GameLevels();
    // Only the game biomes are searched. With the first map at index 3, the answer is true from
    // player index 3 on.
    const auto firstMap = std::ranges::find_if(levels, IsMap);
    return firstMap != levels.end() && firstMap - levels.begin() <= PlayerIndex();
}

void LevelsController::LoadNext() {
    // The rating request holds the load back for a moment, in which a second tap would load the level twice.
    if (RateUsController::IsAsking()) return;
    // Read now and captured by value, since the callback may run after this function has returned.
    const bool fromBootScene = InBootScene();
    SetCurrent(GetDesiredLevelInfo());
    RateUsController::ShowIfNeed({this, [this, fromBootScene](bool wasShown) {
                                      // No advert follows a rating request or the start of the
                                      // game from the boot scene.
                                      Game::LoadingController().LoadScene(
                                          levelInfo, LoadingAdsOptions{.WithAds = !fromBootScene && !wasShown});
                                  }});
}

void LevelsController::LoadMapMeta() {
    Game::LoadingController().LoadScene(Config().mapMetaInfo);
}

void LevelsController::RestartLevel() {
    Game::LoadingController().RestartScene();
}

void LevelsController::CompleteCurrent() {
    // The boot scene is no level, so the player's index must not move there.
    if (InBootScene()) return;
    // Must be read before the index goes up. With 5 game levels, finishing index 4 would otherwise
    // look like an endgame level, since the index is then 5.
    const bool comesRoundAgain = GetActiveBiomIndex() == std::ssize(gameBioms);
    // Holds the new index and the dropped pattern together until the function ends, so that one is
    // not stored without the other.
    const Prefs::Batch indexAndDrop;
    Game::PlayerData().IncreaseCurrentLevelIndex();

    // An endgame level must find its main construction empty the next time.
    if (const Ref<InGameController> level = FindComponent<InGameController>(); level && comesRoundAgain) {
        Game::SavesController().DropPattern(level->MainConstruction()->Pattern()->GetSaveName());
    }
}

}  // namespace game
