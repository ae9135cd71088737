#pragma once

#include "foundation/prelude.h"

namespace game {

/// A marker on the level's progress bar, with a look for before and one for after it is reached.
class QuestProgressCircle : public Component {
public:
    static void Describe(Schema<QuestProgressCircle>& schema);

    bool IsComplete() const { return currentValue; }
    /// Swaps the looks with an animation, or at once when forced.
    void SetComplete(bool value, bool force);

private:
    Ref<SceneObject> notCompleted;
    Ref<SceneObject> completed;

    bool currentValue = false;
};

}  // namespace game
