#pragma once

#include "foundation/prelude.h"

namespace game {

/// The remote configuration. A text holds the JSON of its reader's record, or nothing; an integer is a switch.
struct OrvaneGameConfig {
    static void Describe(Schema<OrvaneGameConfig>& schema);
    /// A record may be given as a text or as a nested value. A key that does not fit is logged and keeps its default.
    static OrvaneGameConfig From(const Json& keys);
    /// The name of a key, as the remote configuration spells it.
    static std::string_view NameOf(std::string OrvaneGameConfig::*key);

    std::string levels;
    std::string interstitialsInfo;
    std::string rewardedInfo;
    std::string ticketsInfo;
    std::string offersInfo;
    std::string adsFadeInfo;
    std::string resourcesTakeInfo;
    std::string trashInfo;
    int disableUpgrades = 0;
    std::string map_meta_data;
    float factoryMaxProduction = -1;  ///< Seconds; above 0 it replaces the length of a factory boost.
    std::string increasedData;
    std::string adsBonusData;
    std::string cameraData;
    int disableChests = 0;
    int useFirstTutorial = 1;
    std::string upgradesRemoteData;
    std::string gemsData;
    int finishWithAllQuests = 0;
    std::string abInfo;
    std::string arrowData;
    std::string patternStagesData;
    std::string questsBuildingsLockMode;
    int showBuildingLockAlways = 0;
    int skipAllCollectQuests = 0;
    int skipMainBuildingCollectQuests = 0;
    std::string resellerData;
    std::string timingData;
    int disableDynamicQuality = 0;
    int disableQualityTargetFps = 0;
    int vibroDefaultValue = 0;
    int startFromMetaScene = 0;
};

}  // namespace game
