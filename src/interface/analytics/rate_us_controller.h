#pragma once

#include "foundation/prelude.h"

namespace game {

/// Asks for a rating once in the life of an installation, between two levels.
class RateUsController : public Component {
public:
    /// `onDone` learns whether the popup was shown. It runs at once when it was not.
    static void ShowIfNeed(Callback<bool> onDone);
    /// Whether an `onDone` is still waiting.
    static bool IsAsking();

private:
    Routine Show(Callback<bool> onDone);

    RoutineHandle request;
};

}  // namespace game
