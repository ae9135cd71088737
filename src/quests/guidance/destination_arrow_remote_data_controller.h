#pragma once

#include "foundation/prelude.h"

namespace game {

struct DestinationArrowQuestsInfo {
    static void Describe(Schema<DestinationArrowQuestsInfo>& schema);

    std::string levelName;
    int toQuest = 99;  ///< The index of the level's last quest that has the arrow.
};

/// The record of the remote key "arrowData".
struct DestinationArrowRemoteData {
    static void Describe(Schema<DestinationArrowRemoteData>& schema);

    int arrowType = 0;
    std::vector<DestinationArrowQuestsInfo> questsInfo;
};

/// Says where the arrow is shown, and how it guides. Without remote data it is shown nowhere.
class DestinationArrowRemoteDataController {
public:
    void OnOrvaneInitialized();

    /// Whether the arrow points at one fixed place for each quest, instead of at its next step.
    bool IsSimpleMode() const { return data.arrowType == 1; }
    bool AbleShowArrow(int activeQuestIndex) const;

private:
    DestinationArrowRemoteData data;
};

}  // namespace game
