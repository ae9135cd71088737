#pragma once

#include "characters/creatures/attack_target_unit.h"
#include "characters/creatures/hit_flash.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {

class AIMovementController;
class BackPackController;
class DropItemPickUpUnit;
class FactoryController;
class FarmController;
class ZombieBecameVisualInvoker;

/// A thief. It shows itself to the player, fills its backpack at the factories and farms, and walks home to vanish.
/// Each strike knocks one thing out of it, and the third kills it.
class ZombieController : public AttackTargetUnit {
public:
    enum class ZombieStates { FindPlayer, PickResources, ReturnHome };

    static void Describe(Schema<ZombieController>& schema);

    ZombieStates State() const { return currentState; }

    /// Rises from the ground where it stands, which becomes its home.
    void SetHome();
    void OnBecameVisibleToPlayer();
    void FinishFindPlayerStep();
    void ReturnBackHome();
    /// These set off for the target that it has, or else for the nearest in reach that holds anything.
    bool FindBestFactory();
    bool FindBestFarm();
    /// Heads for the spawn point that is farthest away.
    void MoveToDistantSpawn();
    /// Drops the top thing of its backpack.
    void SpawnItem();

    void DoDamage(AttackingUnit& attacker, int damage) override;
    bool IsAlife() const override { return health > 0; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Think();
    void SeekPlayer();
    void Leave();
    Routine FinishFindPlayerSoon();
    template <class Store>
    bool Raid(Ref<Store>& target);
    bool CanReach(Vec3 point) const;
    void WalkTo(Vec3 point) const;
    float SqrDistanceToPlayer() const;

    void Die();
    void PayReward() const;
    void Shrink();
    Routine BeBuried();
    Routine VanishWithLoot();

    Ref<Animator> selfAnimator;
    Ref<ZombieBecameVisualInvoker> visualInvoker;
    // Both are squared distances to the player.
    float maxDistanceToBecameVisibleOnVisible = 50;
    float sqrDistanceToGetNotified = 10;
    float timeToExit = 3;  ///< Game seconds that it lingers at home.
    int rewardedGemsCount = 10;
    const SoundEventConfig* soundConfig = nullptr;  ///< Of a kill.
    const Template* puffEffect = nullptr;           ///< Where it rises and where it goes.

    Ref<BackPackController> backPack;
    Ref<DropItemPickUpUnit> pickUpUnit;
    Ref<AIMovementController> movementController;
    Ref<CharacterController> characterController;
    Ref<SceneObject> playerTransform;
    Ref<FactoryController> targetFactory;
    Ref<FarmController> targetFarm;
    HitFlash flash;
    ZombieStates currentState = ZombieStates::FindPlayer;
    Vec3 homePosition;
    float authoredStepOffset = 0;
    float nextUpdateDelay = 0;
    float exitTime = 0;
    int health = 0;
    bool isVisible = false;  ///< It came on the screen while it was still far away.
};

/// Tells its zombie, once for each spawn, that its model has come into view.
class ZombieBecameVisualInvoker : public Component {
public:
    void Arm(ZombieController& zombie);

private:
    void OnBecameVisible() override;

    Ref<ZombieController> zombieController;
};

}  // namespace game
