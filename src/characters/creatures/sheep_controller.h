#pragma once

#include "characters/creatures/attack_target_unit.h"
#include "characters/creatures/hit_flash.h"

namespace engine {
class Animator;
}

namespace game {

class AIMovementController;
class DropItemController;
class PlayerMovement;
class ThingConfig;

/// Grazes around its pasture. A strike shakes wool off it and makes it run; the wool grows back.
class SheepController : public AttackTargetUnit {
public:
    enum class SheepStates { Idle, GoToEat, StartEat, Eating, FastRunningFromPlayer, SlowRunningFromPlayer };

    static void Describe(Schema<SheepController>& schema);

    const ThingConfig* WoolConfig() const { return spawnedWoolConfig; }
    /// How many more strikes give wool.
    int HealthCount() const { return healthCount; }
    SheepStates State() const { return sheepState; }

    void DoDamage(AttackingUnit& attacker, int damage) override;
    bool IsAlife() const override { return true; }
    void Hit(SceneObject& striker);
    /// Picks the next place to flee to, when that is due.
    void RunFromPlayer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Enter(SheepStates state, float duration);
    void Advance();
    void GoToEat();
    void CheckArrival();
    void Shear();
    void RegrowWool();
    void ShowWool(bool shown) const;
    void SetPace(float coefficient) const;
    bool IsWalking() const;

    const SoundEventConfig* sheepSoundConfig = nullptr;
    const ThingConfig* spawnedWoolConfig = nullptr;
    int maxHealthCount = 3;
    int woolPerHit = 2;
    Ref<SceneObject> woolTransform;
    Ref<SceneObject> walkZone;  ///< The middle of the pasture.
    float walkZoneRadius = 7;
    Ref<Animator> sheepAnimator;
    float runSpeedCoefficient = 2;
    float tiredRunSpeedCoefficient = 1.3f;
    // Game seconds.
    Vec2 eatingTime{8, 12};
    float delayAfterEating = 4;
    float regenerationTime = 10;
    float runFromPlayerTime = 3;
    float tiredRunFromPlayerTime = 3;

    Ref<PlayerMovement> movement;
    Ref<AIMovementController> movementController;
    Ref<DropItemController> dropItemController;
    Ref<SceneObject> enemyTransform;
    HitFlash flash;
    SheepStates sheepState = SheepStates::Idle;
    int healthCount = 0;
    // Count-downs.
    float progressCheckDelay = 0;
    float nextRegenerationTime = 0;
    float nextRunFromPlayerDelay = 0;
};

}  // namespace game
