#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "interface/hud/quest_progress_circle.h"

namespace game {

class QuestsController;

/// The level's number and a bar over all of its quests, with a marker at the end of each run of one group.
class UiMaintTarget : public Component {
public:
    static void Describe(Schema<UiMaintTarget>& schema);

private:
    struct GroupInfo {
        int questsCount = 0;
        Ref<QuestProgressCircle> circle;
    };

    void OnStart() override;
    void UpdateChains();
    void PlaceMarkers();
    void UpdateActiveQuest();
    int QuestsBeforeActive() const;
    Routine FillTo(float target);

    Ref<Image> progressImage;
    Ref<Label> levelCounter;
    const Template* questProgressCircleTemplate = nullptr;

    Ref<QuestsController> questsController;
    int tottalCount = 0;
    std::vector<GroupInfo> groupInfos;
};

}  // namespace game
