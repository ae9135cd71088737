#pragma once

#include "foundation/prelude.h"

namespace game {

class BackPackController;

/// The doors at the top of a bridge. They open for a racer that has not crossed yet.
class GateExit : public Component {
public:
    static void Describe(Schema<GateExit>& schema);

private:
    void OnCreate() override;
    void OnRacerEnter(Collider& other);
    void OnRacerExit(Collider& other);
    void UpdateDoors();

    Ref<Collider> triger;

    OrderedSet<Ref<BackPackController>> banned;
    OrderedSet<Ref<BackPackController>> activeFor;
};

}  // namespace game
