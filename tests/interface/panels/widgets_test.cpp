/*
 * Tests the widgets that float over scene objects: rewarded offers, a resource generator's offer
 * and the list of things a construction still needs. The fixture plays a level, has the panel
 * build an element from a widget template for a target object, then initializes and shows it.
 * Buttons are pressed by handler name, and a stub generator counts the batches it receives, which
 * tells whether a reward was really granted. Tests that change remote data restart and play again
 * before they look at the widget.
 */
#include "interface/ads/reward_type.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/panels/ui_extensions.h"
#include "interface/screen_test.h"
#include "interface/widgets/resource_generator_ui_element.h"
#include "interface/widgets/rewarded_flowing_ui_element.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "interface/widgets/ui_things_pattern_info_element.h"
#include "world/patterns/things_pattern.h"
#include "world/production/resource_generator.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

// A generator whose effect is a plain counter. It is Trackable so that it can also be the owner of
// the reward callback bound to AddThings.
struct Pile : Trackable, IResourceGenerator {
    int ItemsPerAsk() const override { return 9; }
    const Sprite* Icon() const override { return nullptr; }
    // Room ends at two batches, but AddThings does not check this itself, so a caller has to ask
    // first.
    bool AbleAddThings() const override { return batches < 2; }
    void AddThings() override { ++batches; }

    int batches = 0;
};

class WidgetsTest : public ScreenTest {
protected:
    template <class T>
    Ref<T> Add(std::string_view name, Ref<SceneObject> target) {
        const auto* original = Assets::Load<Template>(fmt::format("UI/Widgets/{}", name));
        return FindComponent<UiObjectInfosPanel>()->AddElement<T>(original, target, true);
    }

    // Play has to come first, because Add looks for the panel in the running scene.
    Ref<ResourceGeneratorUIElement> OfferPile() {
        Play();
        const auto widget = Add<ResourceGeneratorUIElement>("ResourceGenerator", Spawn("{}"));
        widget->Initialize(pile, RewardType::GenerateResources);
        widget->Show();
        return widget;
    }

    Pile pile;
};

TEST_F(WidgetsTest, AnOfferFollowsItsTargetGrantsOnlyForAWatchedAdAndGoesWithTheTarget) {
    Play();
    SceneObject& target = Spawn("{}");
    const auto widget = Add<RewardedFlowingUIElement>("RewardedFlowing", target);
    widget->Initialize("Ride", RewardType::PigMount, {&pile, &Pile::AddThings});
    widget->Show();
    // The widget catches up with its target during a frame, hence the Step before the positions
    // are compared.
    target.SetPosition({1, 0, -2});
    Step();
    EXPECT_LT(Distance(widget->Object().Position(), UIExtensions::WorldToScreen({1, 0, -2})), 0.01);

    // A skipped ad must leave the count at 0 and the button usable, since the same offer is
    // pressed again for the ad that is watched.
    Press("OnPressReward");
    SkipAd();
    EXPECT_EQ(pile.batches, 0);
    Press("OnPressReward");
    WatchAd();
    EXPECT_EQ(pile.batches, 1);

    Destroy(target);
    Step();
    EXPECT_FALSE(widget);
}

TEST_F(WidgetsTest, AGeneratorsOfferTakesTicketsOneASecondAndTurnsToItsTimerOrFull) {
    const auto widget = OfferPile();
    // With tickets in hand a press pays with one instead of an ad. The second press falls within
    // the same second and is ignored; the one after StepSeconds counts, so 5 tickets become 3.
    Game::RewardedTicketsController().IncreaseTicketsIntCount(5);
    EXPECT_TRUE(widget->Object().FindNearest("Ticket")->IsActive());
    Press("OnPressReward");
    Press("OnPressReward");
    EXPECT_EQ(pile.batches, 1);
    StepSeconds(1);
    Press("OnPressReward");
    EXPECT_EQ(Game::RewardedTicketsController().TicketsCount(), 3);

    // Reads the texts only after 0.6 seconds, once the change from one state to the next is over.
    const auto settledTexts = [&] {
        StepSeconds(0.6f);
        return Texts(*widget);
    };
    // After the 0.6 seconds waited, 65.7 would have run down to 65.1, which is still one minute
    // and five whole seconds, so the wait does not blur the result.
    widget->ShowDelay(65.7f);
    EXPECT_EQ(settledTexts(), "01:05");
    // The pile has taken two batches by now, so AbleAddThings is false when the timer ends and the
    // widget reads Full.
    widget->ProceedAfterTimer();
    EXPECT_EQ(settledTexts(), "Full");
    widget->ProceedAbleGetThing();
    EXPECT_EQ(settledTexts(), "+9");
}

TEST_F(WidgetsTest, AHiddenOfferTakesTouchesOnlyInTheMisclickExperiment) {
    for (const bool misclicks : {false, true}) {
        // The doubled braces are fmt escapes, and a bool is formatted as true or false, which is
        // valid JSON.
        SetRemote("abInfo", fmt::format(R"({{"useMisclicks": {}}})", misclicks));
        Restart();
        OfferPile()->Hide();
        StepSeconds(0.6f);
        EXPECT_EQ(static_cast<bool>(FindButton("OnPressReward")), misclicks);
    }
}

TEST_F(WidgetsTest, AConstructionListsWhatIsStillToBring) {
    WriteContent("assets/Hut.json",
                 R"({"Legend": {"W": "Things/Block-Wood", "S": "Things/Block-Stone"}, "Layers": [["WWWWWS"]]})");
    // The five wood blocks of the pattern are divided by the coefficient: 5 / 1 = 5, 5 / 2 = 2.5
    // shown as 3, and 5 / 0.5 = 10. Stone has no entry and stays at 1.
    for (const auto& [coefficient, expected] : {std::pair{1.0, "5"}, {2.0, "3"}, {0.5, "10"}}) {
        SetRemote("increasedData",
                  fmt::format(R"({{"UseIncreasedPattern": true, "IncreasedInfo": [{{"PatternName": "Hut",
            "Coefficients": [{{"ThingConfigName": "Block-Wood", "PatternCoefficient": {}}}]}}]}})",
                              coefficient));
        Restart();
        Play(
            R"({"position": [0, 0, 9], "BoxCollider": {"isTrigger": true}, "ThingsPattern": {"triggerCollider": ".", "patternConfig": "Hut"},
                 "UiThingsPatternInfo": {"targetPattern": ".", "elementTemplate": "UI/Widgets/ThingsPatternInfo"}})");
        Step(2);
        EXPECT_EQ(Texts(*FindComponent<UiThingsPatternInfoElement>()), fmt::format("{}|1", expected));
    }
    const auto list = FindComponent<UiThingsPatternInfoElement>();
    EXPECT_EQ(UiRect::Of(*list->Object().FindNearest("Icon")).Size(), Vec2(72));
    const auto site = FindComponent<ThingsPattern>();
    // Only stone may be grabbed now, so the wood count, 10 after the last round of the loop,
    // disappears and the 1 for stone is left.
    site->SetAllowToGrabThings(ThingSet{Assets::Load<ThingConfig>("Things/Block-Stone")});
    Step();
    EXPECT_EQ(Texts(*list), "1") << "the locked kind shows no count";

    site->ForceFill();
    Step(2);
    EXPECT_FALSE(list->Object().FindChild("Bubble")->IsActive());
}

TEST_F(WidgetsTest, AConstructionWithABrokenListIsBuiltWithoutIt) {
    WriteContent("assets/Hut.json", R"({"Legend": {"W": "Things/Block-Wood"}, "Layers": [["W"]]})");
    // The svg tag is never closed, so the icon cannot be parsed and the list that needs it is not
    // created.
    WriteContent("icons/ui/bubble_tail.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0")");
    Restart();
    Play(
        R"({"position": [0, 0, 9], "BoxCollider": {"isTrigger": true}, "ThingsPattern": {"triggerCollider": ".", "patternConfig": "Hut"},
             "UiThingsPatternInfo": {"targetPattern": ".", "elementTemplate": "UI/Widgets/ThingsPatternInfo"}})");
    Step(2);
    EXPECT_FALSE(FindComponent<UiThingsPatternInfoElement>());
    EXPECT_GE(ExpectError("icons/ui/bubble_tail.svg"), 1);
    // Filling must get through with no list to update; there is no expectation after it because
    // finishing these frames is the check.
    FindComponent<ThingsPattern>()->ForceFill();
    Step(2);
}

}  // namespace

}  // namespace game
