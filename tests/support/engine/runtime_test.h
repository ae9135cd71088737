#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/lookup.h"
#include "engine/scene/template.h"

namespace engine {

/// Runs the real runtime without a screen, on a temporary data folder. Content comes from `WriteContent`, then
/// `tests/content`, then the shipped folder. A test fails on any error-log line that it did not expect.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// Boots. A fixture that must prepare something first overrides it and calls `Boot` itself.
    void SetUp() override;
    void TearDown() override;

    void Boot();
    void Quit();
    /// Quits, and boots again on the same data folder.
    void Restart();
    /// Called after every boot, and before every quit.
    virtual void OnBoot() {}
    virtual void OnQuit() {}

    void Step(int frames = 1);
    /// Real seconds.
    void StepSeconds(float seconds);
    /// Steps until the condition holds, and says whether it did in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10);

    /// Puts a finger down, steps, lifts it and steps.
    void Tap(Vec2 point);
    /// Puts a finger down and moves it over a few frames. It stays down until `Lift`.
    void Drag(Vec2 from, Vec2 to, int fingerId = 0);
    void Lift(int fingerId = 0);

    /// Makes an object from JSON as a template writes it.
    SceneObject& Spawn(std::string_view json, Ref<SceneObject> parent = nullptr);
    /// The same, giving the first such component in it.
    template <class T>
    Ref<T> Spawn(std::string_view json, Ref<SceneObject> parent = nullptr) {
        return Spawn(json, parent).GetComponentInChildren<T>(Inactive::Include);
    }
    /// Loads a scene and runs its first frame.
    void LoadScene(std::string name);
    /// Adds a content file, or hides a shipped one, such as "scenes/Yard.json". Files are read once in a run.
    void WriteContent(std::string_view relativePath, std::string_view text);
    /// Takes a shipped content file away, as if it had never been written. Files are read once in a run.
    void RemoveContent(std::string_view relativePath);

    /// Accepts the error-log lines so far that hold the text, fails if there is none, and returns their number.
    int ExpectError(std::string_view text);
    /// Accepts all the error-log lines so far, and returns them.
    std::vector<std::string> TakeErrors();

    std::filesystem::path DataPath() const { return folder / "data"; }

    float frameSeconds = 1.0f / 60;
    uint64_t seed = 1;  ///< Of the next boot.
    std::vector<std::string> warnings;

private:
    std::filesystem::path ShippedContent() const;

    std::filesystem::path folder;
    std::vector<std::string> errors;
    std::unique_ptr<Runtime> runtime;
};

std::filesystem::path TestContentFolder();

}  // namespace engine
