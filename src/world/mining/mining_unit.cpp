/*
 * Runs a miner's loop. Triggers keep the list of zones it stands in, and every update looks for a
 * block in reach, derives the stage from it, and strikes once the mining time has passed since the
 * last stage change or strike. Strike works out the item count, lets the zone do the mining, and
 * reports the result to listeners and to the feedback. One clock, stageChangeTime, serves both the
 * stages and the beat.
 */
#include "world/mining/mining_unit.h"

#include "characters/movement/player_movement.h"
#include "characters/upgrades/user_unit.h"
#include "engine/physics/collider.h"
#include "foundation/game.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/haptics/vibration_event_config.h"
#include "foundation/pool/objects_pool_helper.h"
#include "foundation/sound/character_sounds_controller.h"
#include "world/production/resources_take_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

constexpr float kStandingSpeed = 0.1f;
constexpr float kTurnSpeed = Degrees(90);  ///< 90 radians a second.
/// However large the remote tables make the chance and the multiplier, a strike stays finite work.
constexpr int kMostItems = 1000;

}  // namespace

REGISTER_TYPE(MiningUnit);

void MiningUnit::Describe(Schema<MiningUnit>& schema) {
    schema.Field("miningTime", &MiningUnit::miningTime);
    schema.Field("miningRange", &MiningUnit::miningRange);
    schema.Field("showMineParticle", &MiningUnit::showMineParticle);
    schema.Field("particleTransform", &MiningUnit::particleTransform);
    schema.Field("dropVibtation", &MiningUnit::dropVibtation);
    schema.Field("mineWhileRun", &MiningUnit::mineWhileRun);
}

void MiningUnit::OnCreate() {
    playerMovement = GetComponent<PlayerMovement>();
    characterSoundsController = GetComponent<CharacterSoundsController>();
    upgradesHelper.Initialize(UpgradeType::MineExtraChance, nullptr, Object());
}

void MiningUnit::OnStart() {
    // For the user's character the shared setting replaces the value from the schema.
    if (GetComponent<UserUnit>()) mineWhileRun = Game::ResourcesTakeController().ResourcesTakeData().mineOnRun;
}

void MiningUnit::OnTriggerEnter(Collider& other) {
    const auto zone = other.GetComponent<IMiningZone>();
    // Listed once, in order of entry, which is also the order in which FindTarget tries the zones.
    if (zone && std::ranges::count(activeMiningZones, zone) == 0) activeMiningZones.push_back(zone);
}

void MiningUnit::OnTriggerExit(Collider& other) {
    std::erase(activeMiningZones, other.GetComponent<IMiningZone>());
}

void MiningUnit::OnUpdate() {
    // A doomed zone still has a valid handle until the frame ends, so both conditions are tested.
    // FindTarget uses the handles without a check of its own.
    std::erase_if(activeMiningZones, [](const Ref<IMiningZone>& zone) { return !zone || zone->IsDestroyed(); });
    const auto [zone, block] = FindTarget();
    // Set before EnterStage, because listeners to the stage event read it to pick a tool.
    currentNearestBlock = block.ThingConfig;

    const MiningStage stage = zone ? MiningStage::Mining : MiningStage::None;
    if (stage != currentStage) {
        // Entering a stage starts the clock and never strikes in the same update. With a mining
        // time of 1, a miner that finds a block at 10.0 first strikes in the first update at or
        // after 11.0.
        EnterStage(stage);
    } else if (zone && Time::Now() - stageChangeTime >= miningTime) {
        Strike(*zone);
    }
    if (block.Successes) TurnToward(block.BlockPosition);
}

bool MiningUnit::IsBusyMoving() const {
    if (!playerMovement) return false;
    // Climbing stops mining even when mining on the run is allowed. A character without
    // PlayerMovement is never busy.
    return playerMovement->IsClimbing() || (!mineWhileRun && Length(playerMovement->Velocity()) > kStandingSpeed);
}

MiningUnit::Target MiningUnit::FindTarget() const {
    if (IsBusyMoving()) return {};
    for (const Ref<IMiningZone>& zone : activeMiningZones) {
        // The first zone with a block in reach wins, even if a later one has a nearer block.
        const NearestBlock block = zone->GetNearest(Object().Position(), miningRange);
        if (block.Successes) return {zone, block};
    }
    return {};
}

void MiningUnit::EnterStage(MiningStage stage) {
    stageChangeTime = Time::Now();
    currentStage = stage;
    OnChangeMiningStage.Invoke(stage);
}

void MiningUnit::Strike(IMiningZone& zone) {
    // Capped before the conversion to int, so a huge value cannot overflow it.
    const float chance = std::min(upgradesHelper.UpgradedValue(), float{kMostItems});
    const int certain = FloorToInt(std::max(chance, 0.0f));
    // The whole part of the chance is certain and the fraction is drawn. A chance of 1.3 gives one
    // sure extra and a 30 percent draw for another; a negative chance gives none.
    const int lucky = Random().Value() < chance - static_cast<float>(certain) ? 1 : 0;
    // With a multiplier of 2 and that chance, the strike yields 2 * (1 + 1) = 4 items, or 6 with
    // luck. The inner clamp keeps the product within int, and the outer min holds the total to the
    // cap.
    const int items = std::min(std::clamp(mineMiltiplier, 0, kMostItems) * (1 + certain + lucky), kMostItems);

    const MiningResult result = zone.Mine(*this, items, miningRange);
    // Restarts the beat even when the strike found nothing, so a failed strike also waits the full
    // mining time.
    stageChangeTime = Time::Now();
    OnMine.Invoke(result);
    PlayFeedback(result);
}

void MiningUnit::PlayFeedback(const MiningResult& result) const {
    // A strike that found nothing carries no item, and so gives no sound, vibration or particles.
    if (!characterSoundsController || !result.ThingConfig) return;
    characterSoundsController->PlayBrickConfig(result.ThingConfig->MiningSound());
    Game::SmartVibroController().Play(dropVibtation);

    const Template* effect = result.ThingConfig->ParticleObject();
    if (!showMineParticle || !effect || !particleTransform) return;
    ObjectsPoolHelper::PlayParticle(effect, particleTransform->Position());
}

void MiningUnit::TurnToward(Vec3 point) {
    const Vec3 direction = Normalized(Flat(point - Object().Position()));
    // A point straight above or below leaves no horizontal direction to look in.
    if (direction == kZero) return;
    // The step is scaled by the frame time, so the turn takes equally long at any frame rate.
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(direction), kTurnSpeed * Time::Delta()));
}

}  // namespace game
