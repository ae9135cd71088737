/*
 * Keeps a list of coins in flight and a cache of idle ones. The Add calls place coins around a
 * point in `spawnParent`, and each `Step` speeds them up and moves them toward `targetTransform`.
 * A coin that gets there is switched off, cached for a later launch and announced through the
 * events. Coins move only when `Step` is called.
 */
#include "interface/currency/flying_money_controller.h"

#include "engine/animation/tween.h"
#include "engine/core/screen.h"

namespace game {
namespace {

constexpr float kReferenceHeight = 1920;
/// In the air at once, whatever amount a remote record or a stored value names.
constexpr int kMostCoins = 150;
constexpr float kGrowDelay = 0.2f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;
// Pixels from the target.
constexpr float kFadeDistance = 1;
constexpr float kArrivalDistance = 0.3f;

}  // namespace

void FlyingMoneyController::Describe(Schema<FlyingMoneyController>& schema) {
    schema.Field("flyingMoneyTemplate", &FlyingMoneyController::flyingMoneyTemplate).Required();
    schema.Field("targetTransform", &FlyingMoneyController::targetTransform).Required();
    schema.Field("aceleration", &FlyingMoneyController::aceleration);
    schema.Field("maxSpeed", &FlyingMoneyController::maxSpeed);
    schema.Field("flyMoneySpread", &FlyingMoneyController::flyMoneySpread);
    schema.Field("spawnParent", &FlyingMoneyController::spawnParent).Required();
}

void FlyingMoneyController::AddFlyingMoneyWorld(Vec3 uiWorldPos, int count) {
    // A count of zero or less still launches one coin here, while `AddFlyingMoneyUi` launches none
    // for it.
    AddFlyingMoneyUi(Vec2(spawnParent->InverseTransformPoint(uiWorldPos)), std::max(count, 1));
}

void FlyingMoneyController::AddFlyingMoneyUi(Vec2 localPosition, int count) {
    const auto scatter = [&] { return Random().Range(-flyMoneySpread, flyMoneySpread); };
    // With 140 coins in flight and a count of 30, ten are launched and the other twenty are
    // dropped, not queued.
    for (int i = 0; i < count && ActiveCount() < kMostCoins; ++i)
        AddFlyingMoney(localPosition + Vec2{scatter(), scatter()});
}

void FlyingMoneyController::AddFlyingMoney(Vec2 localPosition) {
    Image& coin = TakeCoin();
    // A cached coin may still be fading or growing from its last flight. The fade runs on the
    // image and the growth on its object, so both are stopped before colour and scale are reset.
    Tweens::Kill(coin);
    Tweens::Kill(coin.Object());
    coin.SetColor(kWhite);
    coin.Object().SetLocalPose(Vec3(localPosition, 0), Quat(), kZero);
    Tweens::Scale(coin.Object(), kOne, kGrowSeconds).SetDelay(kGrowDelay);
    active.push_back({coin, Random().Range(aceleration.x, aceleration.y), Random().Range(maxSpeed.x, maxSpeed.y)});
}

void FlyingMoneyController::Step() {
    for (size_t i = 0; i < active.size();) {
        if (!Fly(active[i])) {
            ++i;
            continue;
        }
        // The coin leaves `active` before the events fire, so a handler that reads `ActiveCount`
        // no longer counts it. The index stays put, because the next coin has moved into this
        // place.
        cache.emplace_back(active[i].image)->Object().SetActive(false);
        active.erase(active.begin() + static_cast<ptrdiff_t>(i));
        OnMoneyArrived.Invoke();
        if (active.empty()) OnAllMoneyArrived.Invoke();
    }
}

Image& FlyingMoneyController::TakeCoin() {
    if (cache.empty()) return *Instantiate<Image>(flyingMoneyTemplate, spawnParent);
    Image& coin = *cache.back();
    cache.pop_back();
    coin.Object().SetActive(true);
    return coin;
}

bool FlyingMoneyController::Fly(ElementData& coin) const {
    coin.velocity = Lerp(coin.velocity, coin.maxSpeed, Time::Delta() * coin.aceleration);
    // Speeds are authored for a screen 1920 high: 1000 becomes 500 pixels a second on one 960
    // high, so a flight takes as long on either.
    const float step = coin.velocity * Screen::Size().y / kReferenceHeight * Time::Delta();
    const Vec3 target = targetTransform->Position();
    const Vec3 position = MoveTowards(coin.image->Object().Position(), target, step);
    const float distance = Distance(position, target);
    if (distance <= kArrivalDistance) return true;
    if (distance <= kFadeDistance) Tweens::Fade(*coin.image, 0, kFadeSeconds).RealTime();
    coin.image->Object().SetPosition(position);
    return false;
}

}  // namespace game
