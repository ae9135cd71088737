#pragma once

#include "foundation/prelude.h"

namespace game {

class QuestsController;
class ThingsPattern;

/// Lets the main construction take only the items that the quests ask for, up to the end of the active quest's group.
class MainPatternQuestObserver : public Component {
private:
    void OnCreate() override;

    void UpdateAllowedThings();

    Ref<ThingsPattern> pattern;
    Ref<QuestsController> questsController;
};

}  // namespace game
