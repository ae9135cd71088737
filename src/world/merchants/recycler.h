#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

class BackPackController;

/// A trigger that empties the backpack of a player who stands still in it, faster the longer that goes on.
class Recycler : public Component {
public:
    static void Describe(Schema<Recycler>& schema);

protected:
    /// The player has come in or gone out.
    virtual void OnPlayerInside(bool /*inside*/) {}
    /// An item has left the backpack, and is about to be thrown away.
    virtual void OnRecycled(const ThingConfig& /*thing*/) {}
    /// Where items fly to.
    Vec3 TargetPosition() const { return (targeTransform ? *targeTransform : Object()).Position(); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine Recycle(Ref<BackPackController> backPack);
    void ThrowAway(const ThingPtr& thing, const BackPackController& from) const;
    /// Game seconds to wait after that many items.
    float PaceAfter(int droppedThingsCount) const;

    std::vector<float> thingsSpeedCoefficients{0.1f, 0.07f, 0.045f};
    std::vector<int> thingsCountAfterDestroyed{10, 18, 25};  ///< The last item of each pace.
    Ref<SceneObject> targeTransform;

    RoutineHandle recycling;
};

/// Takes anything, and gives nothing.
class TrashCanTrigger : public Recycler {};

}  // namespace game
