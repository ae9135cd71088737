#pragma once

#include "foundation/prelude.h"

namespace game {

/// Tells listeners elsewhere who enters and leaves the trigger volume on its object.
class TriggerRelay : public Component {
public:
    /// The relay on the collider's object, added when missing.
    static TriggerRelay& Of(const Collider& trigger);

    Event<TriggerRelay&, Collider&> OnEnter;
    Event<TriggerRelay&, Collider&> OnExit;

private:
    void OnTriggerEnter(Collider& other) override { OnEnter.Invoke(*this, other); }
    void OnTriggerExit(Collider& other) override { OnExit.Invoke(*this, other); }
};

}  // namespace game
