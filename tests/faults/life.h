#pragma once

#include "foundation/game.h"
#include "foundation/prelude.h"
#include "playtest/session.h"

namespace faults {

using namespace game;

/// One run of the game on a data folder, in the hands of the playtest. It fails the test if the engine caught an
/// exception.
class Life : public playtest::Session {
public:
    static constexpr float kFrameSeconds = 0.05f;

    /// Plays the shipped content unless given another folder.
    explicit Life(const std::filesystem::path& dataFolder, std::optional<int> firstIndex = std::nullopt,
                  uint64_t seed = 1, std::optional<Json> remoteKeys = std::nullopt,
                  const std::filesystem::path& contentFolder = {});
    ~Life() override;

    void Frame(float realSeconds) override;

    /// Plays the entry that is loading until it is finished, and says whether it was. Either that or `PlayFor` must
    /// come first in a life.
    bool Finish();
    /// The same, for no longer than that.
    void PlayFor(float realSeconds);
    /// Touches nothing.
    void Wait(float realSeconds);
    /// Waits until the loading screen has come and gone.
    void WaitForLoad();
    /// Puts the player into some of the level's triggers in turn, and lets the monkey loose at each.
    void Roam(int places);

    /// Orders a product and confirms the store's sheet.
    static void Buy(std::string_view productId);

    std::function<void()> afterFrame;

private:
    struct TimeIsUp {};

    std::optional<float> deadline;
    RandomGenerator random;
};

}  // namespace faults
