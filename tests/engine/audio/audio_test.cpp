/*
 * Checks what audio sources ask of the output device and how long they count as playing. The mixer
 * owns its device, so the recording device writes into a shared record that the test can still
 * read. Playing and volume changes fill the record and stopping removes the entry, so it lists the
 * voices sounding at that moment.
 */
#include <map>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::Pair;

struct Heard {
    std::map<VoiceId, float> volumes;
    bool paused = false;
};

class RecordingDevice : public AudioDevice {
public:
    explicit RecordingDevice(std::shared_ptr<Heard> heard) : heard(std::move(heard)) {}

    void Play(VoiceId voice, const std::filesystem::path& clipFile, bool, float volume) override {
        EXPECT_TRUE(std::filesystem::exists(clipFile));
        heard->volumes[voice] = volume;
    }
    void SetVolume(VoiceId voice, float volume) override { heard->volumes[voice] = volume; }
    void Stop(VoiceId voice) override { heard->volumes.erase(voice); }
    void SetPaused(bool paused) override { heard->paused = paused; }

private:
    std::shared_ptr<Heard> heard;
};

class AudioTest : public RuntimeTest {
protected:
    // Not done in a common setup, because the first test needs the mixer to run without a device.
    void AttachDevice() { AudioMixer::Instance().SetDevice(std::make_unique<RecordingDevice>(heard)); }

    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

TEST_F(AudioTest, AClipLastsItsLengthWithoutADeviceAndWaitsOutAPause) {
    const auto source = Spawn<AudioSource>(R"({"AudioSource": {"clip": "Boat"}})");
    ASSERT_FLOAT_EQ(source->Clip()->Length(), 3);
    source->Play();
    StepSeconds(2.9f);
    // The source serves as the key of the pause, and Resume names the same one. The second spent
    // paused doesn't count: 2.9 + 0.2 passes the clip's 3 seconds, while 2.9 alone does not.
    Application::Pause(source.Get());
    StepSeconds(1);
    Application::Resume(source.Get());
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    StepSeconds(7);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TheDeviceHearsVolumeTimesGroupTimesNearness) {
    AttachDevice();
    SceneObject& ears = Spawn(R"({"AudioListener": {}})");
    const auto source =
        Spawn<AudioSource>(R"({"AudioSource": {"clip": "Boat", "volume": 0.8, "group": "Sfx", "range": 10}})");
    source->Play();
    AudioMixer::Instance().SetDecibels("Sfx", -20);
    Step();
    // Minus 20 decibels is a factor of 0.1, and 0.8 * 0.1 = 0.08 at no distance. Halfway through
    // the range of 10, a quarter of that remains, which fits (1 - 0.5) squared.
    EXPECT_THAT(heard->volumes, ElementsAre(Pair(1, FloatNear(0.08f, 1e-5f))));

    ears.SetPosition({5, 0, 0});
    Step();
    EXPECT_THAT(heard->volumes, ElementsAre(Pair(1, FloatNear(0.02f, 1e-5f))));
}

TEST_F(AudioTest, OneShotsOutlastTheClipButNotTheirSource) {
    AttachDevice();
    const auto source = Spawn<AudioSource>(R"({"AudioSource": {"clip": "Boat"}})");
    source->Play();
    source->PlayOneShot(*source->Clip(), 0.5f);
    Step();
    // Clearing the clip silences voice 1 without waiting for a frame. The one-shot is voice 2 and
    // sounds on until its source is destroyed.
    source->SetClip(nullptr);
    EXPECT_THAT(heard->volumes, ElementsAre(Pair(2, 0.5f)));

    Destroy(source->Object());
    Step(2);
    EXPECT_THAT(heard->volumes, IsEmpty());
}

}  // namespace
}  // namespace engine
