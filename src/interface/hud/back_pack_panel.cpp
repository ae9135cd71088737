/*
 * Floats the number of carried things and the limit over the player's stack. Changes in the pack
 * refresh the texts and restart a countdown in `timeToHide`, and its end fades the panel out. A
 * full pack holds the countdown, which goes on once there is room again. `forcefullyHidden`
 * overrides all of this: until `ShowForcefully` clears it, changes still update the texts but show
 * nothing.
 */
#include "interface/hud/back_pack_panel.h"

#include "characters/upgrades/user_unit.h"
#include "engine/animation/tween.h"
#include "engine/ui/ui_system.h"
#include "interface/panels/ui_extensions.h"
#include "world/things/back_pack_controller.h"

namespace game {
namespace {

constexpr float kHeightOverPlayer = 2.4f;
// A stack outgrows the base height, and then rises with every layer.
constexpr int kFirstHighThing = 28;
constexpr int kThingsPerLayer = 9;
constexpr float kLayerHeight = 0.52f;

}  // namespace

REGISTER_TYPE(BackPackPanel);

void BackPackPanel::Describe(Schema<BackPackPanel>& schema) {
    schema.Field("selfCanvas", &BackPackPanel::selfCanvas).Required();
    schema.Field("appearingTime", &BackPackPanel::appearingTime);
    schema.Field("delayToHide", &BackPackPanel::delayToHide);
    schema.Field("showOnRemove", &BackPackPanel::showOnRemove);
    schema.Field("inCountText", &BackPackPanel::inCountText).Required();
    schema.Field("maxCountText", &BackPackPanel::maxCountText).Required();
}

void BackPackPanel::ShowForcefully() {
    forcefullyHidden = false;
    // The flag is cleared even when the pack is empty, so the next thing added can show the panel.
    if (!backPack || backPack->IsEmpty()) return;
    UpdateTexts();
    Show();
}

void BackPackPanel::HideForcefully() {
    forcefullyHidden = true;
    Hide();
}

void BackPackPanel::OnStart() {
    selfCanvas->SetAlpha(0);
    backPack = UserUnit::BackPack();
    if (!backPack) return;
    backPack->OnThingAdded.Subscribe(this, [this] {
        UpdateTexts();
        Show();
    });
    backPack->OnThingRemoved.Subscribe(this, [this] {
        // This also restarts the countdown, so a count already in view stays for the full delay
        // even when `showOnRemove` is off.
        UpdateTexts();
        if (showOnRemove) Show();
    });
    PerRuntime<UiSystem>().BeforeLayout.Subscribe(this, &BackPackPanel::FollowPlayer);
}

void BackPackPanel::OnLateUpdate() {
    if (forcefullyHidden || timeToHide < 0 || !backPack || backPack->IsFull()) return;
    timeToHide -= Time::Delta();
    if (timeToHide < 0) Hide();
}

void BackPackPanel::FollowPlayer() {
    // After a forced hide the panel fades out where it last stood instead of following the player.
    if (forcefullyHidden || selfCanvas->Alpha() <= 0 || !backPack) return;
    Object().SetPosition(
        UIExtensions::WorldToScreen(backPack->Object().Position() + kUp * (kHeightOverPlayer + yOffset)));
}

void BackPackPanel::UpdateTexts() {
    const int count = backPack->Count();
    // Integer division counts full layers only: 36 things give 8 / 9 = 0, 37 give 1 and a rise of
    // 0.52, 46 give 2 and a rise of 1.04.
    const int extraLayers = std::max(count - kFirstHighThing, 0) / kThingsPerLayer;
    yOffset = static_cast<float>(extraLayers) * kLayerHeight;
    inCountText->SetText(fmt::format("{}/", count));
    maxCountText->SetText(std::to_string(backPack->MaxThingsCount()));
    timeToHide = delayToHide;
}

void BackPackPanel::Show() {
    if (forcefullyHidden) return;
    timeToHide = delayToHide;
    FadeTo(1);
}

void BackPackPanel::Hide() {
    timeToHide = -1;
    FadeTo(0);
}

void BackPackPanel::FadeTo(float alpha) {
    Tweens::Kill(*selfCanvas);
    // The time shrinks with the way left, so an interrupted fade keeps its speed: from 0.4 to 1 at
    // an `appearingTime` of 0.5 takes 0.3 seconds.
    const float distance = std::abs(alpha - selfCanvas->Alpha());
    if (distance > 0) Tweens::Fade(*selfCanvas, alpha, distance * appearingTime);
}

}  // namespace game
