#pragma once

#include "foundation/prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The countdown of an offer. Its end is stored, and one that has passed starts again at full length.
class TimeBlock : public Component {
public:
    static void Describe(Schema<TimeBlock>& schema);

    void Activate(int hours);

private:
    Routine CountDown(double secondsLeft);

    Ref<Label> timerText;
    std::string prefsKey = "ABOBA";
};

}  // namespace game
