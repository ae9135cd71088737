#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseQuest;
class LandscapeZoneConfig;

/// A fake quest is dropped after generation, while the quests that lead up to it stay.
enum class QuestGenerationType { Default = 0, Fake = 10, FakeIfNoFirstLevel = 20 };
DESCRIBE_ENUM(QuestGenerationType, Default, Fake, FakeIfNoFirstLevel);

/// Quests in play order.
struct QuestsChain {
    std::vector<Ref<BaseQuest>> Quests;
};

/// What the quests of one construction stage share.
struct QuestsGroup {
    bool operator==(const QuestsGroup&) const = default;

    int Index = 0;
};

/// A place to go to.
struct CollectResourceQuestResult {
    /// The object, in the landscape zone that it stands in.
    static CollectResourceQuestResult At(SceneObject& object);

    Ref<SceneObject> Transform;
    const LandscapeZoneConfig* ZoneConfig = nullptr;
};

/// The place where a quest goes on.
struct QuestStep {
    CollectResourceQuestResult target;
    /// Whether the arrow comes back as soon as the player walks away from it.
    bool alwaysShow = false;
};

}  // namespace game
