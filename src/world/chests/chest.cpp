/*
 * Plays a chest's life from the first touch to its removal. A player unit entering the trigger, or
 * a direct call of OpenChest, sets a flag that is not reset, announces the opening and starts a
 * tween chain. That chain ends in Burst, which scatters the loot and starts a second chain, at
 * whose end the object is destroyed. What is scattered comes from the ChestConfig that created the
 * chest.
 */
#include "world/chests/chest.h"

#include "characters/upgrades/user_unit.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "foundation/game.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/haptics/vibration_event_config.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "world/drops/drop_item_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

constexpr Vec3 kWobble{0.3f, 0, 0.3f};
constexpr float kWobbleTime = 1;
constexpr float kLidAngle = 30;
constexpr float kLidTime = 0.5f;
constexpr Vec3 kSwollen{1.4f, 1, 1.4f};
constexpr float kSwellTime = 0.4f;
constexpr Vec3 kVanished{0.001f};
constexpr float kVanishTime = 0.2f;

}  // namespace

REGISTER_TYPE(ChestConfig);
REGISTER_TYPE(Chest);

void LootStack::Describe(Schema<LootStack>& schema) {
    schema.Field("ThingConfig", &LootStack::ThingConfig).Required();
    schema.Field("ThingsCount", &LootStack::ThingsCount);
}

void ChestConfig::Describe(Schema<ChestConfig>& schema) {
    schema.Field("ChestVisual", &ChestConfig::ChestVisual).Required();
    schema.Field("LootStacks", &ChestConfig::LootStacks);
}

Ref<Chest> ChestConfig::CrateOne(Vec3 position, Quat rotation) const {
    const auto chest = Instantiate<Chest>(ChestVisual, position, rotation);
    // The chest learns its loot here; the visual's template does not carry it.
    if (chest) chest->SetChestConfig(this);
    return chest;
}

void Chest::Describe(Schema<Chest>& schema) {
    schema.Field("dropRadius", &Chest::dropRadius);
    schema.Field("topTransform", &Chest::topTransform).Required();
    schema.Field("soundsReceiver", &Chest::soundsReceiver);
    schema.Field("chestOpening", &Chest::chestOpening);
    schema.Field("openingVibtation", &Chest::openingVibtation);
}

void Chest::OnCreate() {
    if (!soundsReceiver) soundsReceiver = GetComponent<SoundEventReceiver>();
    dropItemController = FindComponent<DropItemController>();
}

void Chest::OnTriggerEnter(Collider& other) {
    // The flag is tested here as well as in OpenChest, since otherwise a player who comes back
    // during the animation would start the sound again.
    if (isOpened || !other.GetComponent<UserUnit>()) return;
    OpenChest();
    PlayOpeningSound();
}

void Chest::OpenChest() {
    if (isOpened) return;
    // Set before the event, so a handler that calls OpenChest again has no effect.
    isOpened = true;
    OnOpened.Invoke(*this);

    // The lid turns on from its present x angle, so one resting at 10 degrees ends at 40. The
    // target has no y or z angle.
    const Vec3 openLid = kRight * (EulerAngles(topTransform->LocalRotation()).x + kLidAngle);
    const Tween wobble = Tweens::PunchScale(Object(), kWobble, kWobbleTime);
    // The lid follows the wobble, so the loot comes out about 1 + 0.5 = 1.5 seconds after the
    // opening.
    wobble.Then(Tweens::LocalRotate(*topTransform, openLid, kLidTime))
        .SetEase(Ease::Linear)
        .OnComplete(this, &Chest::Burst);
}

void Chest::Burst() {
    SpawnItems();
    PlayOpeningSound();
    Game::SmartVibroController().Play(openingVibtation);

    const Tween wobble = Tweens::PunchScale(Object(), kWobble, kWobbleTime);
    const Tween swell = wobble.Then(Tweens::Scale(Object(), kSwollen, kSwellTime)).SetEase(Ease::Linear);
    swell.Then(Tweens::Scale(Object(), kVanished, kVanishTime)).SetEase(Ease::Linear).OnComplete(this, [this] {
        Destroy(Object());
    });
}

void Chest::SpawnItems() const {
    // A chest without a configuration still opens and vanishes, but drops nothing.
    if (!chestConfig) return;
    for (const auto& [config, count] : chestConfig->LootStacks) {
        // Each item is scattered by its own call and so gets its own random direction. A count of
        // zero or less drops nothing.
        for (int i = 0; i < count; ++i) dropItemController->Scatter(*config, Object().Position(), dropRadius);
    }
}

void Chest::PlayOpeningSound() const {
    if (soundsReceiver) soundsReceiver->Play(chestOpening);
}

}  // namespace game
