/*
 * Knocks a racer back when it touches a rival with a larger load. A capsule trigger added on
 * creation reports contacts to OnEnter, which calls DoGraaz if this racer is the one to fall.
 * DoGraaz starts the immunity, adds an impact and drops the load; OnUpdate then feeds the fading
 * impact to PlayerMovement and blocks input while IsStuned holds. Each racer's component judges
 * only its own fall, so equal loads throw nobody.
 */
#include "bridge_race/flow/character_stun_controller.h"

#include "bridge_race/bridges/bridge_controller.h"
#include "bridge_race/flow/bridge_character_animator_controller.h"
#include "bridge_race/islands/ground_item_controller.h"
#include "bridge_race/islands/ground_item_pick_up_unit.h"
#include "characters/movement/player_movement.h"
#include "engine/physics/collider.h"
#include "foundation/sound/sound_event_receiver.h"
#include "world/things/back_pack_controller.h"
#include "world/triggers/trigger_relay.h"

namespace game {
namespace {

constexpr float kStunningImpact = 0.2f;
constexpr float kPickUpLockTime = 1;
constexpr float kTriggerHeight = 2;
constexpr float kTriggerRadius = 0.75f;

bool IsBridge(const Collider& collider) {
    return collider.Object().Tag() == BridgeController::BRIDGE_TAG;
}

}  // namespace

REGISTER_TYPE(CharacterStunController);

void CharacterStunController::Describe(Schema<CharacterStunController>& schema) {
    schema.Field("impulseValue", &CharacterStunController::impulseValue);
    schema.Field("damping", &CharacterStunController::damping);
    schema.Field("lockInputDelay", &CharacterStunController::lockInputDelay);
    schema.Field("stunImmuneTime", &CharacterStunController::stunImmuneTime);
    schema.Field("fallSound", &CharacterStunController::fallSound);
}

void CharacterStunController::OnCreate() {
    playerMovement = GetComponent<PlayerMovement>();
    backPackController = GetComponent<BackPackController>();
    animator = GetComponent<BridgeCharacterAnimatorController>()->Animator();
    AddStunTrigger();
}

void CharacterStunController::AddStunTrigger() {
    auto& capsule = SceneObject::Create("StunTriggerObject", Object()).AddComponent<CapsuleCollider>();
    capsule.SetTrigger(true);
    capsule.SetCenter(kUp * (kTriggerHeight / 2));
    capsule.SetHeight(kTriggerHeight);
    capsule.SetRadius(kTriggerRadius);
    TriggerRelay::Of(capsule).OnEnter.Subscribe(this, [this](TriggerRelay&, Collider& other) { OnEnter(other); });
}

bool CharacterStunController::IsStuned() const {
    // Either condition is enough. With an impulse of 10 and a damping of 8 the impact drops below
    // 0.2 in about half a second, so the input lock of 1 second usually decides.
    return Length(impact) > kStunningImpact || lockInputTime > Time::Now();
}

void CharacterStunController::OnUpdate() {
    // Applied before it fades, so the first update after a hit passes it on in full.
    playerMovement->SetAdditionalForce(IsStuned() ? impact : kZero);
    // Takes off a share per frame: at a damping of 8 and a frame of 0.02 seconds 16 percent goes,
    // and 10 becomes 8.4.
    impact = Lerp(impact, kZero, damping * Time::Delta());
    playerMovement->SetDisableInput(IsStuned());
    UpdateAnimator();
}

// Handles the racer's own contacts, for bridges only; rivals are reported to OnEnter by the added
// capsule.
void CharacterStunController::OnTriggerEnter(Collider& other) {
    if (IsBridge(other)) lockedByBridge = true;
}

void CharacterStunController::OnTriggerExit(Collider& other) {
    if (IsBridge(other)) lockedByBridge = false;
}

void CharacterStunController::OnEnter(Collider& other) {
    const auto rival = other.GetComponent<CharacterStunController>();
    // An empty racer can be thrown too; it then simply has nothing to drop.
    if (CanBeStunned() && rival && backPackController->Count() < rival->backPackController->Count()) DoGraaz(*rival);
}

void CharacterStunController::DoGraaz(const CharacterStunController& other) {
    // Runs from the hit, so with the defaults 2 - 1 = 1 second of immunity remains once control
    // returns.
    immuneTime = Time::Now() + stunImmuneTime;
    // On level ground the unit vector away from the rival plus up points 45 degrees upward: (1, 0,
    // 0) becomes about (0.71, 0.71, 0), which is then scaled by impulseValue.
    AddImpact(Normalized(Object().Position() - other.Object().Position()) + kUp, impulseValue);
    // Keeps the racer from gathering its own scattered load again at once.
    GetComponent<GroundItemPickUpUnit>()->SetPickUpLocktime(Time::Now() + kPickUpLockTime);
    const auto groundItems = FindComponent<GroundItemController>(Inactive::Include);
    while (const ThingPtr thing = backPackController->GetThing(nullptr)) groundItems->DropThing(thing);
    // Shows the fall now instead of at the next update.
    UpdateAnimator();
    if (const auto sounds = GetComponent<SoundEventReceiver>()) sounds->Play(fallSound);
}

void CharacterStunController::AddImpact(Vec3 direction, float force) {
    // A downward part is turned upward. Normalizing makes the added length equal to the force,
    // whatever the length of the direction, and the result joins what is left of an earlier
    // impact.
    impact += Normalized(Vec3(direction.x, std::abs(direction.y), direction.z)) * force;
    // A new hit restarts the lock and does not lengthen it by the time that was left.
    lockInputTime = Time::Now() + lockInputDelay;
}

void CharacterStunController::UpdateAnimator() {
    // The animator is called only on a change. Past this check the flag and IsStuned differ, so
    // inverting the flag brings them into line.
    if (showsFall == IsStuned()) return;
    showsFall = !showsFall;
    animator->SetBool("Fall", showsFall);
}

}  // namespace game
