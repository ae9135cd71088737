#pragma once

#include "foundation/prelude.h"
#include "interface/analytics/tutor_events.h"

namespace game {

/// Reports the steps of the tutorial funnel, each at most once in the life of an installation.
class OrvaneTutorAnalHelper : public Component {
public:
    /// Starts watching level loads. Called once, after the loading screen exists.
    static void InitStatic();

    /// Sends the step unless it was ever sent, and says whether it did.
    static bool TutorialStep(std::string_view step);
    static bool AlreadyHasStep(std::string_view step);
    /// Sends the step when the event is first raised. An empty step is never sent.
    template <class... Args>
    static void SendOnFirst(Event<Args...>& event, Component& listener, std::string_view step) {
        if (step.empty() || AlreadyHasStep(step)) return;
        event.Subscribe(&listener, [&event, &listener, step = std::string(step)] {
            event.Unsubscribe(&listener);
            TutorialStep(step);
        });
    }

private:
    void OnStart() override;

    Routine WatchMovement();
    void WatchUpgrades();
    void WatchFactoryBoost();
    void WatchBackpack();
};

}  // namespace game
