/*
 * Takes a zombie through one life: it seeks the player, raids stores, then walks home and
 * vanishes, unless it is killed on the way. OnUpdate counts nextUpdateDelay down and Think acts on
 * currentState, so the states choose how often they think. Health decides whether it lives:
 * SetHome fills it, and DoDamage or Leave ends it, after which updates and strikes do nothing.
 * Both endings switch the object off instead of destroying it, so SetHome can start another life
 * on it.
 */
#include "characters/creatures/zombie_controller.h"

#include <limits>

#include "characters/creatures/zombie_spawner.h"
#include "characters/movement/ai_movement_controller.h"
#include "characters/movement/path_follower.h"
#include "characters/upgrades/user_unit.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/pool/objects_pool_helper.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "interface/currency/money_info_block.h"
#include "interface/hud/game_ui_controller.h"
#include "world/drops/drop_item_controller.h"
#include "world/drops/drop_item_pick_up_unit.h"
#include "world/production/factories/factory_controller.h"
#include "world/production/farms/farm_controller.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"

namespace game {
namespace {

constexpr int kFullHealth = 3;

// Game seconds.
constexpr float kRiseTime = 0.3f;
constexpr float kShrinkTime = 0.5f;
constexpr float kBurialDelay = 1;
constexpr float kSwitchOffDelay = 0.2f;
constexpr float kSeekThinkDelay = 0.3f;
constexpr float kRaidThinkDelay = 0.4f;
constexpr float kHomeThinkDelay = 0.3f;
constexpr float kDistantSpawnThinkDelay = 5.3f;
constexpr float kShowOffTime = 1;

// How far the navigation mesh is searched.
constexpr float kSpawnSearchDistance = 50;
constexpr float kWalkSearchDistance = 5;

// Squared, like the home reach below: a store counts as reachable within 3 units, and home within
// 1.
constexpr float kSqrStoreReach = 9;
constexpr float kSqrHomeReach = 1;
constexpr float kLootThrowDistance = 1;
constexpr Vec3 kGraveyard(-10, -10, -10);

bool HasLoot(const FactoryController& factory) {
    return factory.OutThingsCount() > 0;
}

bool HasLoot(const FarmController& farm) {
    return !farm.IsEmpty();
}

Vec3 LootPoint(const FactoryController& factory) {
    return factory.OutThingsPosition();
}

Vec3 LootPoint(const FarmController& farm) {
    return farm.ExchangePosition();
}

}  // namespace

REGISTER_TYPE(ZombieController);
REGISTER_TYPE(ZombieBecameVisualInvoker);

void ZombieController::Describe(Schema<ZombieController>& schema) {
    schema.Base<AttackTargetUnit>();
    schema.Field("selfAnimator", &ZombieController::selfAnimator).Required();
    schema.Field("visualInvoker", &ZombieController::visualInvoker).Required();
    schema.Field("maxDistanceToBecameVisibleOnVisible", &ZombieController::maxDistanceToBecameVisibleOnVisible);
    schema.Field("sqrDistanceToGetNotified", &ZombieController::sqrDistanceToGetNotified);
    schema.Field("timeToExit", &ZombieController::timeToExit);
    schema.Field("rewardedGemsCount", &ZombieController::rewardedGemsCount);
    schema.Field("soundConfig", &ZombieController::soundConfig);
    schema.Field("puffEffect", &ZombieController::puffEffect);
}

void ZombieController::OnCreate() {
    AttackTargetUnit::OnCreate();
    backPack = GetComponent<BackPackController>();
    pickUpUnit = GetComponent<DropItemPickUpUnit>();
    movementController = GetComponent<AIMovementController>();
    characterController = GetComponent<CharacterController>();
    // SetHome sets the offset to zero for the rise, so the authored value has to be kept for
    // restoring it afterwards.
    authoredStepOffset = characterController->StepOffset();
    flash.Collect(Object());
}

void ZombieController::OnStart() {
    // If SetHome has already run, health is 3 and the rise is not repeated. Otherwise health is
    // still 0 and the first life begins here.
    if (!IsAlife()) SetHome();
}

void ZombieController::SetHome() {
    SceneObject& object = Object();
    // A tween still running on the object would go on writing to it during the rise.
    Tweens::Kill(object);
    object.SetLocalScale(kZero);
    homePosition =
        NavMesh::SamplePosition(object.Position(), kSpawnSearchDistance, kWalkableArea).value_or(object.Position());
    object.SetPosition(homePosition);
    object.SetActive(true);
    characterController->SetStepOffset(0);
    selfAnimator->Play("Idle");
    ObjectsPoolHelper::PlayParticle(puffEffect, homePosition);
    // The body comes on only when the zombie is at full size. This also undoes Shrink, which
    // switched it off at the end of the last life.
    Tweens::Scale(object, kOne, kRiseTime).OnComplete(this, [this] {
        characterController->SetEnabled(true);
        characterController->SetStepOffset(authoredStepOffset);
    });

    health = kFullHealth;
    currentState = ZombieStates::FindPlayer;
    nextUpdateDelay = 0;
    isVisible = false;
    if (const auto player = FindComponent<UserUnit>()) playerTransform = player->Object();
    visualInvoker->Arm(*this);
    // Die and ReturnBackHome switch picking up off, so a reused zombie needs it back on.
    pickUpUnit->SetAbleGetItems(true);
}

void ZombieController::OnUpdate() {
    if (!IsAlife()) return;
    // The animator gets the squared speed, so thresholds on this value have to be squared too.
    selfAnimator->SetFloat("Speed", SqrLength(characterController->Velocity()));
    if ((nextUpdateDelay -= Time::Delta()) < 0) Think();
}

void ZombieController::Think() {
    switch (currentState) {
        case ZombieStates::FindPlayer: return SeekPlayer();
        case ZombieStates::ReturnHome: return Leave();
        case ZombieStates::PickResources:
            nextUpdateDelay = kRaidThinkDelay;
            // Farms are asked only when no factory will do, so a factory wins even over a nearer
            // farm. A full backpack or two failed searches send the zombie home.
            if (backPack->IsFull() || !(FindBestFactory() || FindBestFarm())) ReturnBackHome();
    }
}

void ZombieController::SeekPlayer() {
    nextUpdateDelay = kSeekThinkDelay;
    movementController->SetDestinationPoint(playerTransform->Position());
    if (!isVisible) {
        if (SqrDistanceToPlayer() < sqrDistanceToGetNotified) FinishFindPlayerStep();
    } else if (SqrDistanceToPlayer() < maxDistanceToBecameVisibleOnVisible) {
        // Clearing the flag keeps the next think from starting a second wait. The nearness check
        // applies again meanwhile and may end the search sooner.
        isVisible = false;
        StartRoutine(FinishFindPlayerSoon());
    }
}

void ZombieController::OnBecameVisibleToPlayer() {
    if (currentState != ZombieStates::FindPlayer) return;
    isVisible = SqrDistanceToPlayer() >= maxDistanceToBecameVisibleOnVisible;
    if (!isVisible) StartRoutine(FinishFindPlayerSoon());
}

Routine ZombieController::FinishFindPlayerSoon() {
    co_await Seconds(kShowOffTime);
    FinishFindPlayerStep();
}

void ZombieController::FinishFindPlayerStep() {
    // Both the nearness check and a pending wait lead here. A wait that ends late must not pull a
    // zombie that is already going home back to raiding.
    if (currentState != ZombieStates::FindPlayer) return;
    currentState = ZombieStates::PickResources;
    nextUpdateDelay = 0;
    movementController->SetDestinationPoint(Object().Position());
    selfAnimator->SetFloat("Speed", 0);
}

// Keeps the current target while it has loot and searches again only when it is gone or empty. The
// target is cleared first, so a search that finds nothing leaves it null and returns false.
template <class Store>
bool ZombieController::Raid(Ref<Store>& target) {
    if (!target || !HasLoot(*target)) {
        target = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (const Ref<Store>& store : FindComponents<Store>()) {
            if (store->LandscapeConfig() || !HasLoot(*store)) continue;
            const float sqrDistance = SqrLength(store->Object().Position() - Object().Position());
            // The distance is tested first, so reach is checked only for stores nearer than the
            // best so far. With squared distances 25, 16 and 36, all reachable, the second store
            // wins and the third is never checked.
            if (sqrDistance >= nearest || !CanReach(LootPoint(*store))) continue;
            nearest = sqrDistance;
            target = store;
        }
    }
    if (target) WalkTo(LootPoint(*target));
    return static_cast<bool>(target);
}

bool ZombieController::FindBestFactory() {
    return Raid(targetFactory);
}

bool ZombieController::FindBestFarm() {
    return Raid(targetFarm);
}

bool ZombieController::CanReach(Vec3 point) const {
    // No value at all counts as out of reach, the same as one above the limit.
    const std::optional<float> shortfall = SqrShortfall(Object().Position(), point);
    return shortfall && *shortfall <= kSqrStoreReach;
}

void ZombieController::WalkTo(Vec3 point) const {
    movementController->SetDestinationPoint(
        NavMesh::SamplePosition(point, kWalkSearchDistance, kWalkableArea).value_or(point));
}

void ZombieController::MoveToDistantSpawn() {
    const auto spawner = FindComponent<ZombieSpawner>();
    // std::ranges::max must not be given an empty range, so this test has to come first.
    if (!spawner || spawner->SpawnedPositions().empty()) return;
    const auto distance = [this](Vec3 point) { return SqrLength(point - Object().Position()); };
    WalkTo(std::ranges::max(spawner->SpawnedPositions(), {}, distance));
    // The long delay keeps the next think from replacing this destination after a fraction of a
    // second.
    nextUpdateDelay = kDistantSpawnThinkDelay;
}

void ZombieController::ReturnBackHome() {
    currentState = ZombieStates::ReturnHome;
    pickUpUnit->SetAbleGetItems(false);
    nextUpdateDelay = 0;
    exitTime = timeToExit;
}

void ZombieController::Leave() {
    nextUpdateDelay = kHomeThinkDelay;
    WalkTo(homePosition);
    // The time at home counts only within reach: the first test skips the subtraction, so being
    // away pauses the count without resetting it. With 3 seconds and steps of 0.3 it takes about
    // ten thinks.
    if (SqrLength(homePosition - Object().Position()) >= kSqrHomeReach || (exitTime -= kHomeThinkDelay) > 0) return;
    // Ends the life without Die, so there is no reward and no loot on the ground, and strikes
    // during the shrinking are ignored.
    health = -1;
    StartRoutine(VanishWithLoot());
}

float ZombieController::SqrDistanceToPlayer() const {
    return SqrLength(playerTransform->Position() - Object().Position());
}

// Strikes one and two take health from 3 to 1 and knock out one thing each; the third goes to Die,
// which drops the rest. The first test keeps strikes on a dying zombie from paying the reward
// twice.
void ZombieController::DoDamage(AttackingUnit&, int) {
    if (!IsAlife()) return;
    PlayHit();
    flash.Play();
    if (--health == 0) return Die();
    selfAnimator->SetTrigger("Hit");
    if (!backPack->IsEmpty()) SpawnItem();
}

// The backpack must not be empty, which DoDamage and Die check. The stolen thing is destroyed
// last, because its config is read for the drop.
void ZombieController::SpawnItem() {
    const ThingPtr stolen = backPack->GetThing(nullptr);
    FindComponent<DropItemController>()->Scatter(*stolen->Config(), Object().Position(), kLootThrowDistance);
    stolen->Destroy();
}

void ZombieController::Die() {
    // Has to come before the drops, or the zombie could pick its own loot up again.
    pickUpUnit->SetAbleGetItems(false);
    while (!backPack->IsEmpty()) SpawnItem();
    StartRoutine(BeBuried());
    PayReward();
    Game::GlobalSoundEventReceiver().Play(soundConfig);
}

void ZombieController::PayReward() const {
    const Ref<GameUIController> screen = GameUIController::Instance();
    const Ref<MoneyInfoBlock> counter = screen ? screen->MoneyBlock() : nullptr;
    if (counter) counter->Show();
    // The money is added even without a counter on the screen; the counter only displays it.
    Game::PlayerMoneyController().AddMoney(rewardedGemsCount, "trash");
    if (!counter) return;
    const Vec3 screenPoint = Camera::Main()->WorldToScreenPoint(Object().Position());
    counter->SpawnMoneyAt(screenPoint, rewardedGemsCount, 1);
    counter->SpawnFlyingMoneyAt(screenPoint, rewardedGemsCount);
}

// Without a body it neither walks on nor takes anything more from the pad that it stands on.
void ZombieController::Shrink() {
    characterController->SetEnabled(false);
    ObjectsPoolHelper::PlayParticle(puffEffect, Object().Position());
    // A zombie killed during its rise may still have that tween running, which would work against
    // the shrinking and switch the body on again at its end.
    Tweens::Kill(Object());
    Tweens::Scale(Object(), kZero, kShrinkTime);
}

Routine ZombieController::BeBuried() {
    Shrink();
    // One second outlasts the half second of shrinking, so the body is out of sight before it is
    // moved.
    co_await Seconds(kBurialDelay);
    Object().SetPosition(kGraveyard);
    co_await Seconds(kSwitchOffDelay);
    Object().SetActive(false);
}

Routine ZombieController::VanishWithLoot() {
    Shrink();
    co_await Seconds(kShrinkTime);
    // The same object can rise again, so it must not keep the loot of this life.
    backPack->DestroyAll();
    Object().SetActive(false);
}

void ZombieBecameVisualInvoker::Arm(ZombieController& zombie) {
    zombieController = zombie;
    SetEnabled(true);
}

void ZombieBecameVisualInvoker::OnBecameVisible() {
    if (!IsEnabled() || !zombieController) return;
    // Switched off before the call, so further appearances are ignored until SetHome arms it
    // again.
    SetEnabled(false);
    zombieController->OnBecameVisibleToPlayer();
}

}  // namespace game
