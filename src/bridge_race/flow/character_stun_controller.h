#pragma once

#include "foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class BackPackController;
class PlayerMovement;
class SoundEventConfig;

/// Knocks its racer down on touching one that carries more, anywhere but on a bridge.
class CharacterStunController : public Component {
public:
    static void Describe(Schema<CharacterStunController>& schema);

    bool IsStuned() const;
    bool CanBeStunned() const { return Time::Now() >= immuneTime && !lockedByBridge; }

    /// Throws the racer along the direction, never downward, and takes its control away for a while.
    void AddImpact(Vec3 direction, float force);
    /// Falls away from the other racer, and scatters the load.
    void DoGraaz(const CharacterStunController& other);
    void UpdateAnimator();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnEnter(Collider& other);
    void AddStunTrigger();

    float impulseValue = 10;
    float damping = 8;
    float lockInputDelay = 1;  ///< Game seconds.
    float stunImmuneTime = 2;  ///< Game seconds.
    const SoundEventConfig* fallSound = nullptr;

    Ref<PlayerMovement> playerMovement;
    Ref<BackPackController> backPackController;
    Ref<Animator> animator;
    Vec3 impact;  ///< A velocity.
    float lockInputTime = 0;
    float immuneTime = std::numeric_limits<float>::lowest();
    bool lockedByBridge = false;
    bool showsFall = false;
};

}  // namespace game
