#pragma once

#include "foundation/prelude.h"

namespace game {

class ParsedRemotePatternStagesData;

/// How quests lock the buildings that the player does not need yet.
enum class QuestsBuildingsLockMode { ByChain = 0, ByStage = 1, WithoutLock = 2 };
DESCRIBE_ENUM(QuestsBuildingsLockMode, ByChain, ByStage, WithoutLock);

/// The idle income of the world map: the record of the remote key "map_meta_data".
struct MetaRemoteData {
    static void Describe(Schema<MetaRemoteData>& schema);

    float show_popup_edge = 0.1f;
    float money_per_second = 0.05f;
    std::vector<float> buildings_money_per_second;
    float money_max_time = 1800;
    float money_tik_seconds = 10;
};

/// The remote values that no single service owns.
class ParsedRemoteData {
public:
    ParsedRemoteData();
    ~ParsedRemoteData();

    void OnOrvaneInitialized();

    bool IsParsed() const { return isParsed; }
    const ParsedRemotePatternStagesData& PatternStagesData() const { return *patternStagesData; }
    const game::MetaRemoteData& MetaRemoteData() const { return metaRemoteData; }
    game::QuestsBuildingsLockMode QuestsBuildingsLockMode() const { return questsBuildingsLockMode; }

    Event<> OnParsed;

private:
    bool isParsed = false;
    std::unique_ptr<ParsedRemotePatternStagesData> patternStagesData;
    game::MetaRemoteData metaRemoteData;
    game::QuestsBuildingsLockMode questsBuildingsLockMode = game::QuestsBuildingsLockMode::ByChain;
};

}  // namespace game
