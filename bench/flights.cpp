/*
 * Sets the cost of many items in flight against two bare references: a loop that only blends
 * poses, and a single instanced draw. `LaunchItems` prepares the same kind of scene for both, and
 * `Compare` then runs the game's frame and the reference in turns. The loop is compared by this
 * thread's processor time, the draw by the wall clock. Before the draw is timed, its picture is
 * checked against the game's.
 */
#include "bench/bare_cubes.h"
#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "bench/session.h"
#include "engine/render/model.h"
#include "engine/render/render_system.h"
#include "platform/display.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"

namespace bench {

using namespace game;

namespace {

constexpr int kRounds = 150;
constexpr float kDomeRadius = 5;
constexpr Vec3 kItemScale{0.2f, 0.2f, 0.2f};
// A share, not a percentage: of 540 by 960 pixels, up to 518 may differ.
constexpr double kMostDiffering = 0.001;

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

Pose RandomPose() {
    Vec3 direction = Random().OnUnitSphere();
    // Folds the lower half of the sphere onto the upper, so poses lie on a dome above the ground
    // plane.
    direction.y = std::abs(direction.y);
    return {direction * kDomeRadius, Random().Rotation(), kItemScale};
}

/// Loads an empty scene without shadows, and sets real items off on flights that outlast the measuring.
std::vector<ThingPtr> LaunchItems(Session& session, int count) {
    // 10 * 150 / 60 is 25 seconds of flight, while the 150 measured frames take up only 2.5, so no
    // item lands during the measuring.
    constexpr float kFlightSeconds = 10 * kRounds * Session::kFrameSeconds;
    session.LoadScene("Flights");
    Rendering().SetQualityLevel(0);
    const ThingConfig* kind = Assets::Load<ThingConfig>("Things/Block-Stone");
    const Ref<ThingsPositionManager> flights = FindComponent<ThingsPositionManager>();

    std::vector<ThingPtr> items;
    for (int i = 0; i < count; ++i) {
        const Pose from = RandomPose();
        const Pose to = RandomPose();
        items.push_back(kind->CrateOne(from.position, from.rotation, from.scale));
        flights->MoveToNewOwner(items.back(), nullptr,
                                {to.position, EulerAngles(to.rotation), to.scale, kFlightSeconds});
    }
    session.Step();
    return items;
}

Comparison CompareWithBareLoop(int count) {
    Session session;
    const std::vector<ThingPtr> items = LaunchItems(session, count);
    std::vector<std::array<Pose, 2>> ends(count);
    std::ranges::generate(ends, [] { return std::array{RandomPose(), RandomPose()}; });
    std::vector<Pose> poses(count);

    const auto frame = [&] {
        session.Step();
        Rendering().BuildFrame();
    };
    // `t` lives in the lambda and carries over from call to call, going from 1/150 to about 1 over
    // the rounds.
    const auto bareLoop = [&, t = 0.0f]() mutable {
        t += 1.0f / kRounds;
        for (size_t i = 0; i < poses.size(); ++i) {
            const auto& [from, to] = ends[i];
            // Rotations are blended linearly and then normalized, since a blend of two unit
            // quaternions is in general shorter than one.
            poses[i] = {glm::mix(from.position, to.position, t),
                        glm::normalize(from.rotation * (1 - t) + to.rotation * t), glm::mix(from.scale, to.scale, t)};
        }
    };
    return Compare(CpuMilliseconds, kRounds, frame, bareLoop);
}

/// The share of pixels in which any channel differs by more than rounding.
double DifferingShare(const Bitmap& a, const Bitmap& b) {
    // Pictures of different sizes count as wholly different, which also keeps the loop below
    // within both.
    if (a.width != b.width || a.height != b.height) return 1;
    const auto differs = [](Color32 x, Color32 y) {
        // A difference of 1 in a channel passes as rounding. Alpha is not compared.
        return std::abs(x.r - y.r) > 1 || std::abs(x.g - y.g) > 1 || std::abs(x.b - y.b) > 1;
    };
    size_t count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) count += differs(a.pixels[i], b.pixels[i]);
    return double(count) / double(a.pixels.size());
}

Comparison CompareWithBareDraw(int count) {
    Session session;
    platform::Display display({.offscreen = true});
    const std::vector<ThingPtr> items = LaunchItems(session, count);
    const Frame& built = Rendering().BuildFrame();
    const CameraPicture& picture = built.pictures.at(0);
    const MeshBatch& cubes = picture.opaque.Batches().front();
    // The bare draw shows this first batch alone, so it has to hold every cube, or the two sides
    // would draw different numbers of them.
    if (std::ssize(cubes.instances) != count) throw std::runtime_error("not every cube is in view");
    BareCubes bare(built, picture, cubes);

    // Both must show the same picture, or the comparison is of different work.
    const Bitmap shown = display.Capture();
    bare.Draw(cubes.instances);
    const double differing = DifferingShare(shown, bare.Capture());
    if (differing > kMostDiffering) {
        throw std::runtime_error(
            fmt::format("the bare draw differs from the frame in {:.2f}% of pixels", differing * 100));
    }

    const auto frame = [&] {
        session.Step();
        display.Draw();
    };
    // Wall time suits both sides: `BareCubes::Draw` returns only once its drawing is finished.
    return Compare(WallMilliseconds, kRounds, frame, [&] { bare.Draw(cubes.instances); });
}

}  // namespace

void MeasureFlights() {
    const Comparison few = CompareWithBareLoop(1000);
    const Comparison many = CompareWithBareLoop(10000);
    PrintFigure("10,000 items in flight: CPU work over a bare loop", many.Ratio(), "x", Target::AtMost(25),
                fmt::format("{:.3f} ms against {:.3f} ms", many.measured, many.reference));
    // Linear growth, with room for ten times the items no longer fitting the processor's nearest caches.
    PrintFigure("The cost of an item at 10,000 over that at 1,000", many.measured / few.measured / 10, "x",
                Target::AtMost(1.5),
                fmt::format("1,000 take {:.3f} ms, their bare loop {:.4f} ms", few.measured, few.reference));
}

void MeasureCubes() {
    // Each size gets its own session and display, so nothing carries over from the one before.
    for (const int thousands : {1, 2, 10}) {
        const Comparison frame = CompareWithBareDraw(thousands * 1000);
        PrintFigure(fmt::format("A frame of {},000 flying cubes over a bare instanced draw", thousands), frame.Ratio(),
                    "x", Target::AtMost(1.15),
                    fmt::format("{:.2f} ms against {:.2f} ms", frame.measured, frame.reference));
    }
}

}  // namespace bench
