#pragma once

#include "foundation/prelude.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

enum class PigState { Idle = 0, MoveToPlayer = 1, ReturnToDirt = 2, Chill = 3 };

/// The pig's legs: it follows the player, or walks home, and says when it has arrived.
class PigAnimal : public Component {
public:
    static void Describe(Schema<PigAnimal>& schema);

    void SetPigState(PigState state);
    void AskArriwePlayer(SceneObject& player);
    void AskReturnHome(SceneObject& home) { CommonArriweLogic(PigState::ReturnToDirt, home); }

    Event<> OnArriveTarget;  ///< Once for each errand.

private:
    void OnUpdate() override;

    void CommonArriweLogic(PigState state, SceneObject& destination);
    void MoveToTarget();
    /// Renews the path, and says whether it has arrived.
    bool Steer();

    Ref<Animator> selfAnimator;
    Ref<NavMeshAgent> agent;
    float navmeshDelay = 0.5f;  ///< Game seconds between two paths.
    float offsetRadius = 0.5f;  ///< How far short of the player it aims.
    float sqrDistanceToIgnore = 4;
    float sqrDistanceToShowAds = 8;

    PigState pigState = PigState::Idle;
    Ref<SceneObject> destinationTarget;
    float nextSteerTime = 0;  ///< Game seconds from now.
    bool notifyOnArriwe = false;
};

}  // namespace game
