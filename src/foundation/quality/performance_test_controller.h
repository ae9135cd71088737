#pragma once

#include "foundation/prelude.h"
#include "foundation/quality/fps_meter.h"

namespace engine {
class Label;
}

namespace game {

class ThingConfig;
class ThingsPositionManager;

/// Runs the benchmark scene: measures the frame rate at the two best quality steps, first with nothing to do and then
/// with thousands of items in flight, and lists the results.
class PerformanceTestController : public Component {
public:
    static void Describe(Schema<PerformanceTestController>& schema);

private:
    using Kinds = std::vector<const ThingConfig*>;

    void OnStart() override;
    void OnUpdate() override;

    Routine RunTests();
    Routine EmptyTest(int step);
    Routine DanceTest(int step, Kinds kinds, int count);
    Routine Settle(int step);
    Routine Dance(Kinds kinds, int count);
    void Report(const std::string& text);

    Ref<SceneObject> resultContent;
    Ref<Label> fpsMeterText;
    Ref<Label> resultString;
    Kinds danceThings;
    Kinds danceOptimizedThings;

    FpsMeter fpsMeter;
    Ref<ThingsPositionManager> positionManager;
};

}  // namespace game
