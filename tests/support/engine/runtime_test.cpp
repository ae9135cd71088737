/*
 * Gives each test its own temporary folder and a runtime that advances only when the test steps
 * it. `Boot` and `Quit` create and destroy that runtime, while the folder, the collected log lines
 * and the seed belong to the fixture and outlast a restart. Input helpers change a finger's state
 * and then step, so that a frame sees each change.
 */
#include "support/engine/runtime_test.h"

#include <fstream>

#include "engine/content/content_folders.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace engine {

RuntimeTest::RuntimeTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "stackstead-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so afterwards `pattern` holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
}

RuntimeTest::~RuntimeTest() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(folder, ignored);
}

void RuntimeTest::SetUp() {
    Boot();
}

void RuntimeTest::TearDown() {
    // Quitting first lets errors logged during shutdown count too.
    Quit();
    EXPECT_THAT(errors, testing::IsEmpty()) << "these lines of the error log were not expected";
}

void RuntimeTest::Boot() {
    const auto collect = [this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) (level == LogLevel::Error ? errors : warnings).emplace_back(line);
    };
    runtime = std::make_unique<Runtime>(
        RuntimeOptions{{folder / "content", TestContentFolder(), ShippedContent()}, DataPath(), seed, collect});
    OnBoot();
}

void RuntimeTest::Quit() {
    // Does nothing without a runtime, so a test may quit by itself before `TearDown`.
    if (runtime) OnQuit();
    runtime.reset();
}

void RuntimeTest::Restart() {
    Quit();
    Boot();
}

void RuntimeTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Frame(frameSeconds);
}

void RuntimeTest::StepSeconds(float seconds) {
    Step(RoundToInt(seconds / frameSeconds));
}

bool RuntimeTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is checked before the first step and again after the last: 10 seconds at 1/60
    // allow 600 steps and 601 checks.
    for (int frames = RoundToInt(maxSeconds / frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void RuntimeTest::Tap(Vec2 point) {
    Input::PressFinger(0, point);
    Step();
    Lift();
}

void RuntimeTest::Drag(Vec2 from, Vec2 to, int fingerId) {
    constexpr int kFrames = 4;
    Input::PressFinger(fingerId, from);
    Step();
    for (int i = 1; i <= kFrames; ++i) {
        // From 0 to 100 the finger passes 25, 50, 75 and 100, with a frame for each.
        Input::MoveFinger(fingerId, Lerp(from, to, static_cast<float>(i) / kFrames));
        Step();
    }
}

void RuntimeTest::Lift(int fingerId) {
    Input::LiftFinger(fingerId);
    Step();
}

SceneObject& RuntimeTest::Spawn(std::string_view json, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = Instantiate(Assets::FromText<Template>(json), parent);
    // The newest error becomes the exception's message. Taking the errors also clears the list, so
    // a test that expects the exception does not fail again in `TearDown`.
    if (!object) throw ContentError(TakeErrors().back());
    return *object;
}

void RuntimeTest::LoadScene(std::string name) {
    Scenes::Load(std::move(name));
    Step();
}

void RuntimeTest::WriteContent(std::string_view relativePath, std::string_view text) {
    const std::filesystem::path file = folder / "content" / relativePath;
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void RuntimeTest::RemoveContent(std::string_view relativePath) {
    // The shipped folder is copied, once, to take a file away from.
    const std::filesystem::path copy = folder / "shipped";
    if (!exists(copy)) std::filesystem::copy(ShippedContentFolder(), copy, std::filesystem::copy_options::recursive);
    if (!std::filesystem::remove(copy / relativePath)) throw std::invalid_argument("no such shipped file");
}

std::filesystem::path RuntimeTest::ShippedContent() const {
    const std::filesystem::path copy = folder / "shipped";
    // Asked at each boot, so a removal shows only after the next one.
    return exists(copy) ? copy : ShippedContentFolder();
}

int RuntimeTest::ExpectError(std::string_view text) {
    // Matching lines are erased, so each can satisfy only one call.
    const auto count = std::erase_if(errors, [&](const std::string& line) { return line.find(text) != line.npos; });
    if (count == 0) ADD_FAILURE() << "no error holds \"" << text << "\" among " << testing::PrintToString(errors);
    return static_cast<int>(count);
}

std::vector<std::string> RuntimeTest::TakeErrors() {
    return std::exchange(errors, {});
}

}  // namespace engine
