/*
 * Runs a fixed series of frame-rate tests and builds a rich-text report in a label. OnStart
 * launches RunTests, which awaits one test after another, while OnUpdate adds every frame to the
 * single meter that all tests share. Each test therefore has to reset the meter once its setup is
 * over, and read the average before the next test begins. The report stays hidden until the last
 * test is done.
 */
#include "foundation/quality/performance_test_controller.h"

#include "characters/movement/joystick_controller.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "foundation/pool/objects_pool.h"
#include "foundation/quality/in_game_quality_controller.h"
#include "foundation/quality/quality_controller.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

constexpr float kSettleSeconds = 1;
constexpr float kEmptySeconds = 10;
constexpr float kDanceSeconds = 20;
constexpr int kJumps = 10;
constexpr float kDanceRadius = 5;
constexpr Vec3 kDancerScale{0.2f, 0.2f, 0.2f};

void SetJoystickAvailable(bool available) {
    if (const Ref<JoystickController> joystick = FindComponent<JoystickController>()) {
        joystick->SetJoystickAvailable(available);
    }
}

std::string ResultHeading(std::string_view test, float fps) {
    return fmt::format(
        "\n\n<size=100%>{}. <size=75%>Quality: <color=\"red\">{}</color> "
        "fps: <size=100%><color=\"green\">{:02.0f}</color>",
        test, Game::QualityController().CurrentQualityInfo().Name, fps);
}

}  // namespace

REGISTER_TYPE(PerformanceTestController);

void PerformanceTestController::Describe(Schema<PerformanceTestController>& schema) {
    schema.Field("resultContent", &PerformanceTestController::resultContent).Required();
    schema.Field("fpsMeterText", &PerformanceTestController::fpsMeterText);
    schema.Field("resultString", &PerformanceTestController::resultString).Required();
    schema.Field("danceThings", &PerformanceTestController::danceThings);
    schema.Field("danceOptimizedThings", &PerformanceTestController::danceOptimizedThings);
}

void PerformanceTestController::OnStart() {
    positionManager = FindComponent<ThingsPositionManager>();
    resultContent->SetActive(false);
    resultString->SetText("Complete\n");
    StartRoutine(RunTests());
}

void PerformanceTestController::OnUpdate() {
    fpsMeter.AddCurrentFrame();
    // Rounds to a whole number of at least two digits: 7.4 shows as 07. Until a frame has been
    // counted, the meter's 99.99 shows as 100.
    if (fpsMeterText) fpsMeterText->SetText(fmt::format("{:02.0f} sum", fpsMeter.AverageFps()));
}

Routine PerformanceTestController::RunTests() {
    co_await NextFrame();
    SetJoystickAvailable(false);
    // That controller would lower the quality during a slow test, and the results would no longer
    // belong to the step under test.
    Destroy(FindComponent<InGameQualityController>());

    co_await EmptyTest(0);
    // Both sets run at the same counts, so their rates can be compared; only the optimized set
    // goes on to 10000.
    co_await DanceTest(0, danceThings, 1000);
    co_await DanceTest(0, danceOptimizedThings, 1000);
    co_await DanceTest(0, danceThings, 2000);
    co_await DanceTest(0, danceOptimizedThings, 2000);
    co_await DanceTest(0, danceOptimizedThings, 10000);

    co_await EmptyTest(1);
    co_await DanceTest(1, danceThings, 2000);
    co_await DanceTest(1, danceOptimizedThings, 2000);
    co_await DanceTest(1, danceOptimizedThings, 10000);

    resultContent->SetActive(true);
    SetJoystickAvailable(true);
}

Routine PerformanceTestController::EmptyTest(int step) {
    co_await Settle(step);
    // Real time, as in the meter, so the game's time scale doesn't change the length of the
    // sample.
    co_await RealSeconds(kEmptySeconds);
    Report(ResultHeading("Empty", fpsMeter.AverageFps()) + "<size=100%>");
}

Routine PerformanceTestController::DanceTest(int step, Kinds kinds, int count) {
    // Skips a set that the scene left empty, which also keeps the remainder by kinds.size() in
    // Dance from dividing by zero.
    if (kinds.empty()) co_return;
    co_await Settle(step);
    co_await Dance(kinds, count);
    Report(ResultHeading("DanceTest", fpsMeter.AverageFps()));
    Report(fmt::format("<size=75%> Count: <color=\"yellow\">{}</color> Things: <size=100%>", count));
    for (const ThingConfig* kind : kinds) Report("<size=50%>" + kind->Name() + ", <size=100%>");
}

Routine PerformanceTestController::Settle(int step) {
    Game::QualityController().ChangeQuality(step);
    co_await RealSeconds(kSettleSeconds);
    // Comes after the wait, so the slow frames of the quality switch stay out of the average.
    fpsMeter.Reset();
}

Routine PerformanceTestController::Dance(Kinds kinds, int count) {
    // Destroys the copies that earlier tests left in the pool, so that they don't weigh on this
    // one.
    ObjectsPool::ClearAllCached();
    std::vector<ThingPtr> dancers;
    // Kinds are dealt out in turn: with three of them, items 0, 1, 2, 3 get kinds 0, 1, 2, 0.
    for (int i = 0; i < count; ++i) dancers.push_back(kinds[i % kinds.size()]->CrateOne(kZero, Quat(), kDancerScale));
    co_await NextFrame();
    co_await NextFrame();
    // Creating thousands of items takes long frames, after the reset in Settle; this second reset
    // leaves them out.
    fpsMeter.Reset();

    // 20 seconds over 10 jumps make 2 seconds each, used both as flight time and as the wait
    // between jumps, so items are in flight throughout the sample.
    constexpr float kJumpSeconds = kDanceSeconds / kJumps;
    for (int jump = 0; jump < kJumps; ++jump) {
        for (const ThingPtr& dancer : dancers) {
            Vec3 direction = Random().OnUnitSphere();
            // Turns downward directions up, so each target lies on the upper half of a sphere of
            // radius 5.
            direction.y = std::abs(direction.y);
            positionManager->MoveToNewOwner(dancer, nullptr,
                                            {.localPosition = direction * kDanceRadius,
                                             .localRotation = EulerAngles(Random().Rotation()),
                                             .localScale = dancer->LocalScale(),
                                             .customFlyTime = kJumpSeconds,
                                             .punchOnEnd = false});
        }
        co_await Seconds(kJumpSeconds);
    }
    for (const ThingPtr& dancer : dancers) dancer->Destroy();
}

void PerformanceTestController::Report(const std::string& text) {
    // The label itself holds the report: each call appends to the text that OnStart and earlier
    // calls wrote.
    resultString->SetText(resultString->Text() + text);
}

}  // namespace game
