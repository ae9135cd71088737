/*
 * Opens the audio device on an SDL driver chosen through the environment, so no sound hardware is
 * needed. One test names a driver that does not exist; the other records the mix to a file and
 * measures its loudest sample.
 */
#include "platform/audio/mixer_device.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "support/engine/runtime_test.h"

namespace platform {
namespace {

using namespace engine;

class MixerDeviceTest : public RuntimeTest {
protected:
    // The environment belongs to the whole process, so the choice would otherwise carry over to
    // later tests.
    ~MixerDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static std::unique_ptr<AudioDevice> Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return OpenAudioDevice();
    }
};

TEST_F(MixerDeviceTest, WithoutAnOutputItWarns) {
    EXPECT_EQ(Open("no such driver"), nullptr);
    EXPECT_THAT(warnings, ::testing::ElementsAre(::testing::HasSubstr("runs silent")));
}

TEST_F(MixerDeviceTest, APileOfLoudClipsIsHeardAndDoesNotClip) {
    const std::filesystem::path recording = DataPath() / "mix.raw";
    std::filesystem::create_directories(DataPath());
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    std::unique_ptr<AudioDevice> device = Open("disk");
    ASSERT_TRUE(device);
    for (VoiceId voice = 1; voice <= 40; ++voice)
        device->Play(voice, Assets::Load<AudioClip>("Fanfare")->File(), true, 1);

    // Half a second of stereo float samples at 44100 Hz, in bytes.
    constexpr uintmax_t kHalfASecond = 44100 * sizeof(float);
    const uintmax_t enough = std::filesystem::file_size(recording) + kHalfASecond;
    while (std::filesystem::file_size(recording) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Closes the device, so that the recording is finished before it is read.
    device.reset();

    std::ifstream file(recording, std::ios::binary);
    float peak = 0;
    for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(peak, 0.8f);
    // Forty looped clips at full volume would go far past 1 if simply added up, so the mix has to
    // be held below it.
    EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace platform
