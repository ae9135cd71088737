/*
 * Counts mining strikes and, when enough have passed, throws an enchanted tools offer to a random
 * side of the player. OnStart subscribes to the strikes only if the components, the reward and the
 * remote settings allow it. Strikes aren't counted while an offer is active or the aspect is held.
 */
#include "characters/aspects/offers/enchanted_tools_spawner.h"

#include "characters/aspects/enchanted_tools_aspect.h"
#include "characters/aspects/offers/enchanted_tools_offer_object.h"
#include "engine/animation/tween.h"
#include "foundation/game.h"
#include "interface/ads/ads_bonus_behaviour_controller.h"
#include "interface/ads/rewarded_controller.h"
#include "world/mining/mining_unit.h"

namespace game {
namespace {

// Above the player's feet.
constexpr float kThrowHeight = 2;
constexpr float kLandingHeight = 0.25f;

}  // namespace

REGISTER_TYPE(EnchantedToolsSpawner);

void EnchantedToolsSpawner::Describe(Schema<EnchantedToolsSpawner>& schema) {
    schema.Field("config", &EnchantedToolsSpawner::config).Required();
    schema.Field("useOnlyOnLastChain", &EnchantedToolsSpawner::useOnlyOnLastChain);
}

void EnchantedToolsSpawner::OnStart() {
    const auto miner = GetComponent<MiningUnit>();
    if (!miner || !GetComponent<CharacterAspectsController>()) return;
    if (!Game::RewardedController().RewardAvaileable(RewardType::EnchantedTool)) return;
    if (!Game::AdsBonusBehaviourController().RemoteData().UseInGameElements) return;
    miner->OnMine.Subscribe(this, &EnchantedToolsSpawner::OnMine);
    attemptsToShow = AttemptsToShow();
}

void EnchantedToolsSpawner::OnMine() {
    if (spawnedBonus && spawnedBonus->Object().IsActiveSelf()) return;
    if (GetComponent<CharacterAspectsController>()->HasAspectOfType(AspectType::EnchantedTools)) return;
    // Counted before the last-chain check, so strikes made too early still add up and the offer
    // can come at the first strike that passes it.
    ++minedItemsCount;
    if (useOnlyOnLastChain && !AspectOffer::IsTimeForLastChainOffers()) return;
    // With attemptsToShow at 3, strikes 1 to 3 pass and the fourth throws.
    if (minedItemsCount <= attemptsToShow) return;

    // Cleared before the next call, which reads it to choose between the first wait and the random
    // range.
    isFirstAttempt = false;
    attemptsToShow = AttemptsToShow();
    minedItemsCount = 0;
    ThrowOffer();
}

int EnchantedToolsSpawner::AttemptsToShow() const {
    if (isFirstAttempt) return config->AttemptsToFirstAppear;
    return Random().Range(TruncateToInt(config->RangeToNextAppears.x), TruncateToInt(config->RangeToNextAppears.y));
}

void EnchantedToolsSpawner::ThrowOffer() {
    if (!spawnedBonus) spawnedBonus = Instantiate<EnchantedToolsOfferObject>(config->EnchantedToolsOfferObjectTemplate);
    const Vec3 player = Object().Position();
    SceneObject& offer = spawnedBonus->Object();
    Tweens::Kill(offer);
    offer.SetPosition(player + kUp * kThrowHeight);
    offer.SetLocalScale(kZero);
    // Comes after the placing and the zero scale, because it switches the object on and grows it
    // from the scale it has.
    spawnedBonus->Activate(*config);

    // Normalized so that the distance comes from DropRadius and not from the draw: (0.3, 0, 0.4)
    // becomes (0.6, 0, 0.8), and a radius of 2 lands it 1.2 and 1.6 away along the two axes.
    const Vec3 direction = Normalized(Vec3{Random().Range(-1.0f, 1.0f), 0, Random().Range(-1.0f, 1.0f)});
    Tweens::Move(offer, player + kUp * kLandingHeight + direction * config->DropRadius, AspectOffer::kAppearTime);
}

}  // namespace game
