/*
 * Checks the controls drawn over a running level, among them the backpack counter, aspect icons,
 * level bar, tutorial overlay and settings. Tests start the level with Play or PlayLevel, change
 * the game through its controllers or by taps, let time pass with StepSeconds, and then read
 * positions, fill amounts or alpha from the interface. The waits matter, because several of these
 * values are animated and are not at their target right after the change.
 */
#include "characters/aspects/character_aspects_controller.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/player/player_data.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/hud/aspects_visual_controller.h"
#include "interface/hud/back_pack_panel.h"
#include "interface/hud/map_button.h"
#include "interface/hud/quest_progress_circle.h"
#include "interface/hud/tutorial_arrow_block.h"
#include "interface/hud/ui_maint_target.h"
#include "interface/panels/ui_extensions.h"
#include "interface/screen_test.h"
#include "interface/settings/settings_panel.h"
#include "interface/store/shop_offers_ui_controller.h"
#include "interface/store/shop_panel.h"
#include "interface/upgrades/upgrade_panel_component.h"
#include "quests/quests_controller.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

using HudTest = ScreenTest;

TEST_F(HudTest, TheBackpackCounterRisesWithTheStackAndStaysWhileItIsFull) {
    Play();
    const auto backPack = FindComponent<BackPackController>();
    const auto counter = FindComponent<BackPackPanel>();
    const auto group = counter->GetComponent<CanvasGroup>();
    const auto* wood = Assets::Load<ThingConfig>("Things/Block-Wood");
    backPack->IncreaseMaxBackpack(2);
    // The heights fit layers of nine things, each 0.52 high: 36 fills four layers at 2.4, 37
    // begins a fifth at 2.92 and 46 a sixth at 3.44. Only the difference to the present count is
    // added per pass.
    for (const auto& [count, height] : {std::pair{36, 2.4f}, {37, 2.92f}, {46, 3.44f}}) {
        backPack->AddDebugThing(wood, count - backPack->Count());
        StepSeconds(1);
        const Vec3 expected = UIExtensions::WorldToScreen(backPack->Object().Position() + kUp * height);
        EXPECT_LT(Distance(counter->Object().Position(), expected), 0.1) << count;
    }
    EXPECT_EQ(Texts(*counter), "46/|54");
    StepSeconds(3);
    EXPECT_EQ(group->Alpha(), 0);

    // 46 and 8 make 54, the capacity, and a full backpack keeps its counter visible even after
    // five seconds; HideForcefully overrides that.
    backPack->AddDebugThing(wood, 8);
    StepSeconds(5);
    EXPECT_EQ(group->Alpha(), 1);
    counter->HideForcefully();
    StepSeconds(1);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(HudTest, AnAspectsIconDrainsAndIsReused) {
    Play();
    const auto aspects = CharacterAspectsController::OfPlayer();
    aspects->AddAspect(AspectType::Backpack);
    const auto icon = FindComponent<AspectVisualElement>();
    const auto image = icon->Object().FindChild("Left")->GetComponent<Image>();
    const Ref<BaseAspect> aspect = aspects->GetAspectOfType(AspectType::Backpack);
    aspect->ChangeCurrentDuration(aspect->MaxDuration() / 4);
    Step(2);
    EXPECT_NEAR(image->FillAmount(), 0.25, 0.01);

    // A duration of zero ends the aspect but only deactivates its icon; the next aspect, though of
    // another type, gets the same object with its fill set back to 1.
    aspect->ChangeCurrentDuration(0);
    Step(2);
    EXPECT_FALSE(icon->Object().IsActive());
    aspects->AddAspect(AspectType::RidingAnimal);
    EXPECT_EQ(FindComponent<AspectVisualElement>(), icon);
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(HudTest, TheLevelBarMarksEachGroupAndEndsFull) {
    PlayLevel("Meadow2");
    const auto quests = FindComponent<QuestsController>();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(quests->ActiveQuest()); }));
    const auto bar = FindComponent<UiMaintTarget>()->Object().FindNearest("Fill")->GetComponent<Image>();
    const auto markers = FindComponents<QuestProgressCircle>();
    const auto& all = quests->AllQuests();
    const auto secondGroup =
        std::ranges::find_if(all, [&](const auto& quest) { return quest->QuestsGroup() != all[0]->QuestsGroup(); });
    ASSERT_NE(secondGroup, all.end());
    // The index of the second group's first quest over the number of quests; a group starting at
    // index 3 of 12, for example, would give 0.25. The marker sits at this share of the bar's
    // width, so the fill reaches it just when the first group is done.
    const float share = static_cast<float>(secondGroup - all.begin()) / static_cast<float>(all.size());
    EXPECT_NEAR(UiRect::Of(markers[0]->Object()).AnchoredPosition().x, share * bar->Rectangle().Size().x, 0.01);

    // The first marker must stay incomplete up to the last quest of its group and turn only when
    // the second group begins.
    while (quests->ActiveQuest() != *secondGroup) {
        EXPECT_FALSE(markers[0]->IsComplete());
        quests->GoToNextQuest();
    }
    StepSeconds(1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), share);
    EXPECT_TRUE(markers[0]->IsComplete());
    EXPECT_FALSE(markers[1]->IsComplete());

    while (!quests->AllQuestsDone()) quests->GoToNextQuest();
    StepSeconds(1.1f);
    EXPECT_EQ(bar->FillAmount(), 1);
    EXPECT_TRUE(markers.back()->IsComplete());
}

TEST_F(HudTest, TheLevelBarFillsWithoutItsMarksWhenTheyAreBroken) {
    // An SVG cut off inside its opening tag, written before the restart so that the restarted game
    // meets the broken file.
    WriteContent("icons/ui/circle.svg", "<svg");
    Restart();
    PlayLevel("Meadow2");
    const auto quests = FindComponent<QuestsController>();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(quests->ActiveQuest()); }));
    while (!quests->AllQuestsDone()) quests->GoToNextQuest();
    StepSeconds(1.1f);
    EXPECT_EQ(FindComponent<UiMaintTarget>()->Object().FindNearest("Fill")->GetComponent<Image>()->FillAmount(), 1);
    EXPECT_GE(ExpectError("icons/ui/circle.svg"), 1);
}

TEST_F(HudTest, EveryControlIsBigEnoughForAFinger) {
    static constexpr float kFinger = 130;  // Canvas units.
    const auto expectFingerSized = [](std::string_view view) {
        for (const Ref<Button>& button : FindComponents<Button>()) {
            const Ref<SceneObject> parent = button->Object().Parent();
            const Ref<Button> around = parent ? parent->GetComponentInParent<Button>() : nullptr;
            // A button on a card that does the same is as big as the card.
            if (!button->CanClick() || (around && around->CanClick())) continue;
            // Dividing screen pixels by the canvas scale gives canvas units, so one limit serves
            // the three screen sizes; the check below allows half a unit less.
            const Vec2 size = UiRect::Of(button->Object()).ScreenRect().Size() /
                              button->Object().GetComponentInParent<Canvas>()->ScaleFactor();
            EXPECT_GT(std::min(size.x, size.y), kFinger - 0.5f) << view << ": " << button->Object().Path();
        }
    };
    for (const Vec2& size : {Vec2{540, 960}, Vec2{1080, 2400}, Vec2{768, 1024}}) {
        Screen::SetSize(size);
        Game::RewardedTicketsController().SetTicketsCount(3);
        Play();
        screen->ShopOffersUIController()->ShowNoAdsButton();
        StepSeconds(1);
        expectFingerSized("the screen");
        for (const auto& [view, panel] :
             {std::pair<const char*, Ref<BasePanel>>{"upgrades", screen->UpgradePanelComponent()},
              {"shop", screen->GetComponent<UiContainer>()->ShopPanel}}) {
            panel->Show();
            StepSeconds(1);
            expectFingerSized(view);
            // Hidden and given a second to close, so that its buttons are not measured as part of
            // the next view.
            panel->Hide();
            StepSeconds(1);
        }
    }
}

TEST_F(HudTest, TheMapButtonComesWithTheFirstMap) {
    Play();
    EXPECT_FALSE(FindButton("LoadWorldMap"));
    Game::PlayerData().SetCurrentLevelIndex(5);
    Play();
    EXPECT_TRUE(FindButton("LoadWorldMap"));
}

TEST_F(HudTest, TheTutorialOverlayCanBeDismissedOnceAndOnlyAfterItsDelay) {
    Play();
    TutorialArrowBlock& overlay = *screen->TutorialArrowBlock();
    int hides = 0;
    overlay.OnStartHide.Subscribe(&overlay, [&] { ++hides; });
    overlay.Show();
    // The delay ends between 1.3 and 1.6 seconds: the early tap is ignored, and of the two later
    // ones only the first starts the hide.
    StepSeconds(1.3f);
    Tap(Screen::Size() * 0.5f);
    EXPECT_EQ(hides, 0);
    StepSeconds(0.3f);
    Tap(Screen::Size() * 0.5f);
    Tap(Screen::Size() * 0.5f);
    EXPECT_EQ(hides, 1);
}

TEST_F(HudTest, TheSettingsSwitchAndCloseAtATimeScaleOfZero) {
    Play();
    // With scaled time stopped, the sliding knobs and the closing panel can finish only if they
    // run on unscaled time.
    Time::SetScale(0);
    const GameSettings& settings = Game::PlayerData().GameSettings();
    const auto knobIsAt = [](const char* line, const char* place) {
        return Distance(FindObject(line)->FindNearest("Knob")->Position(),
                        FindObject(line)->FindNearest(place)->Position()) < 0.01f;
    };
    Press("SettingsButton");
    Press("ChangeSFXState");
    Press("ChangeMusicState");
    EXPECT_FALSE(settings.IsMusicEnabled());
    // Music is pressed twice and ends on, sounds once and end off; the untouched vibration switch
    // stands at off.
    Press("ChangeMusicState");
    StepSeconds(1);
    EXPECT_TRUE(settings.IsMusicEnabled() && knobIsAt("Music", "OnPlace"));
    EXPECT_TRUE(!settings.IsSfxEnabled() && knobIsAt("Sounds", "OffPlace"));
    EXPECT_TRUE(knobIsAt("Vibration", "OffPlace"));

    Press("OnClickRevokeGdprConsent");
    StepSeconds(0.5f);
    EXPECT_FALSE(FindComponent<SettingsPanel>());
}

}  // namespace

}  // namespace game
