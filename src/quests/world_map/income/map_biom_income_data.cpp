/*
 * Keeps the income records in a list in memory and mirrors the whole list as JSON in one
 * preference. Load replaces the list, while Set updates or adds a record by name and saves at
 * once. Times are stored as 64-bit binary values and turned back into dates on loading.
 */
#include "quests/world_map/income/map_biom_income_data.h"

#include "engine/storage/prefs.h"
#include "foundation/game.h"
#include "foundation/remote/parsed_remote_data.h"

namespace game {
namespace {

constexpr char kPrefsKey[] = "PP_bin";

// The stored form of a record. The schema names are the keys in the saved JSON, so changing one
// loses touch with existing saves.
struct BiomSaveData {
    static void Describe(Schema<BiomSaveData>& schema) {
        schema.Field("Name", &BiomSaveData::Name);
        schema.Field("ActiveBuildings", &BiomSaveData::ActiveBuildings);
        schema.Field("LastGetTime", &BiomSaveData::LastGetTime);
    }

    std::string Name;
    int ActiveBuildings = 0;
    int64_t LastGetTime = 0;
};

struct SaveData {
    static void Describe(Schema<SaveData>& schema) { schema.Field("BiomDatas", &SaveData::BiomDatas); }

    std::vector<BiomSaveData> BiomDatas;
};

SaveData ReadSaveData() {
    try {
        return ParseRecord<SaveData>(Prefs::GetString(kPrefsKey), kPrefsKey).value_or(SaveData());
    } catch (const ContentError& error) {
        // Unreadable text counts as no records, and the next Save replaces it.
        Log::Error("{}", error.what());
        return {};
    }
}

}  // namespace

MapBiomIncomeData::BiomInfo MapBiomIncomeData::Get(std::string_view biomName) const {
    const auto found = std::ranges::find(biomInfos, biomName, &BiomInfo::Name);
    // The empty record is only returned, not added to the list; it is stored once the caller
    // passes it to Set.
    return found != biomInfos.end() ? *found : BiomInfo{std::string(biomName)};
}

void MapBiomIncomeData::Set(const BiomInfo& info) {
    const auto found = std::ranges::find(biomInfos, info.Name, &BiomInfo::Name);
    (found != biomInfos.end() ? *found : biomInfos.emplace_back()) = info;
    Save();
}

void MapBiomIncomeData::Load() {
    biomInfos.clear();
    for (const BiomSaveData& biom : ReadSaveData().BiomDatas) {
        const std::optional<DateTime> time = DateTime::FromBinary(biom.LastGetTime);
        // A record whose time cannot be decoded is dropped, and the others still load.
        if (time) biomInfos.push_back({biom.Name, biom.ActiveBuildings, *time});
    }
}

void MapBiomIncomeData::Save() const {
    SaveData data;
    for (const BiomInfo& biom : biomInfos) {
        data.BiomDatas.push_back({biom.Name, biom.ActiveBuildings, biom.LastGetTime.ToBinary()});
    }
    Prefs::SetString(kPrefsKey, ToJson(data).Dump());
    Prefs::Flush();
}

DateTime MapBiomIncomeData::GetTimeOfNextAlert() const {
    if (biomInfos.empty()) return {INT64_MAX, DateTime::Kind::Local};
    const DateTime now = WallClock::Now();
    double longestWait = 0;
    for (const BiomInfo& biom : biomInfos) {
        // The biome that has waited longest reaches the edge first, so it sets the alert. Starting
        // from 0 ignores a claim time that lies in the future.
        if (biom.ActiveBuildings > 0) longestWait = std::max(longestWait, now.SecondsSince(biom.LastGetTime));
    }
    const MetaRemoteData& rates = Game::ParsedRemoteData().MetaRemoteData();
    // With a cap of 1000 seconds, an edge of 0.8 and a longest wait of 300, the alert comes in 800
    // - 300 = 500 seconds. A wait beyond the edge gives a time in the past.
    return now.AddSeconds(rates.money_max_time * rates.show_popup_edge - longestWait);
}

}  // namespace game
