/*
 * Plays sound events, music and vibrations in stepped time and compares what was started, in
 * order, with an exact list. SoundTest records the name of each clip that the mixer starts, while
 * HapticsTest acts as the vibration device and records each amplitude. A refused request shows up
 * as a gap in the record, so most timing checks place one request just before a lock ends and
 * another just after it.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/input/haptics.h"
#include "engine/render/particle_system.h"
#include "foundation/haptics/smart_vibro_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/sound/audio_controller.h"
#include "foundation/sound/character_sounds_controller.h"
#include "foundation/sound/sound_event_receiver.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SoundTest : public GameTest, public Trackable {
protected:
    // The subscription comes after the scene is loaded, so clips started during loading are not in
    // the record.
    void SetUp() override {
        Boot();
        LoadScene("SoundStage");
        AudioMixer::Instance().OnClipStarted.Subscribe(this,
                                                       [this](const AudioClip& clip) { heard.push_back(clip.Name()); });
    }

    static const SoundEventConfig* Sound(const std::string& name) {
        return Assets::Load<SoundEventConfig>("SoundStage/" + name);
    }
    static SoundEventReceiver& Receiver() { return Game::GlobalSoundEventReceiver(); }
    // The props start out inactive, and an ordinary search would miss them.
    static void SwitchOn(std::string_view prop) { FindObject(prop, Inactive::Include)->SetActive(true); }
    // Empties the record as it returns it, so each check covers only what started since the last
    // one.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(SoundTest, AnEventStartsLoopsAndEndsWhateverTheTimeScale) {
    // With the time scale at zero the event must still move from its opening clip to its loop.
    Time::SetScale(0);
    Receiver().Play(Sound("Engine"));
    EXPECT_THAT(TakeHeard(), ElementsAre("Open"));
    StepSeconds(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("Boat"));

    // Stopping an event that is not playing must neither sound nor end the engine. The record
    // below has only the click of the aside and the engine's own closing clip.
    Receiver().Stop(Sound("OnlyEnding"));
    Receiver().Play(Sound("Aside"));
    EXPECT_TRUE(Receiver().IsPlay(Sound("Engine")));
    Receiver().Stop(Sound("Engine"));
    EXPECT_THAT(TakeHeard(), ElementsAre("Click", "Close"));
    StepSeconds(1);
    EXPECT_FALSE(Receiver().IsPlaying());
}

TEST_F(SoundTest, AnEventReplacesTheOneOnItsChannel) {
    Receiver().Play(Sound("Engine"));
    Receiver().Play(Sound("OnlyEnding"));
    Receiver().Stop(Sound("OnlyEnding"));
    StepSeconds(1);
    // The displaced engine gets neither its loop nor its closing clip.
    EXPECT_THAT(TakeHeard(), ElementsAre("Open"));
    EXPECT_FALSE(Receiver().IsPlay(Sound("Engine")));
}

TEST_F(SoundTest, ASequenceGoesRoundUntilItIsReset) {
    // The fourth play wraps round to Pick1. Without the reset the fifth would be Pick2.
    for (int i = 0; i < 4; ++i) Receiver().Play(Sound("Scale"));
    Receiver().Reset(Sound("Scale"));
    Receiver().Play(Sound("Scale"));
    EXPECT_THAT(TakeHeard(), ElementsAre("Pick1", "Pick2", "Pick3", "Pick1", "Pick1"));
}

TEST_F(SoundTest, ALockHoldsOnlyOnItsOwnChannel) {
    Receiver().Play(Sound("Bossy"));
    // The lock ends between 1.9 s and 2.1 s. The first "Scale" is refused and must not advance its
    // sequence, so the second still gives Pick1, while "Aside" gets through on another channel.
    StepSeconds(1.9f);
    Receiver().Play(Sound("Scale"));
    Receiver().Play(Sound("Aside"));
    StepSeconds(0.2f);
    Receiver().Play(Sound("Scale"));
    EXPECT_THAT(TakeHeard(), ElementsAre("Click", "Pick1"));
}

TEST_F(SoundTest, TheSettingsDriveTheMixer) {
    const AudioMixer& mixer = AudioMixer::Instance();
    // Half volume in decibels: 20 * log10(0.5) = -6.02. Zero volume has no finite logarithm, so
    // switching off is expected to give -80.
    EXPECT_NEAR(mixer.Decibels("MusicVolume"), -6.02f, 0.01f);
    Game::PlayerData().GameSettings().SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(mixer.Decibels("MusicVolume"), -80);
    EXPECT_FLOAT_EQ(mixer.Decibels("SfxVolume"), 0);
    Game::PlayerData().GameSettings().SetSfxEnabled(false);
    EXPECT_FLOAT_EQ(mixer.Decibels("SfxVolume"), -80);
}

TEST_F(SoundTest, AScenesMusicFadesInAndGoesWithIt) {
    const auto music = AudioController::Instance().MusicSource();
    EXPECT_EQ(music->Volume(), 1);
    SceneObject& changer = Spawn(R"({"MusicChanger": {"musicClip": "Music/Map"}})");
    StepSeconds(0.2f);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // At 0.75 s in all, the new clip has started and is about halfway up.
    StepSeconds(0.55f);
    EXPECT_THAT(TakeHeard(), ElementsAre("Map"));
    EXPECT_NEAR(music->Volume(), 0.5f, 0.05f);

    // The changer's music lasts only as long as the changer, after which the earlier theme starts
    // again at full volume.
    Destroy(changer);
    StepSeconds(1.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("Theme"));
    EXPECT_EQ(music->Volume(), 1);
}

TEST_F(SoundTest, APlaylistMovesOnWhenTheMusicStops) {
    SwitchOn("Jukebox");
    StepSeconds(12);
    EXPECT_THAT(TakeHeard(), ElementsAre("Theme", "Fanfare", "Boat", "Fanfare"));
}

TEST_F(SoundTest, AnEmitterSoundsForAsLongAsItEmits) {
    SwitchOn("Chimney");
    StepSeconds(1);
    // Only the emission ends here, not the object, and that alone must bring the closing clip.
    FindComponent<ParticleSystem>()->SetEmissionEnabled(false);
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("Open", "Boat", "Close"));
}

TEST_F(SoundTest, AFallingBodyIsHeardOnceAndAMuteCharacterNotAtAll) {
    SwitchOn("Stone");
    // This adds nothing to the record, whose single click comes from the stone.
    FindComponent<CharacterSoundsController>()->PlayFootSteps();
    StepSeconds(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("Click"));
}

class HapticsTest : public GameTest, private HapticsDevice {
protected:
    void OnBoot() override {
        GameTest::OnBoot();
        // The fixture itself is the device, so each vibration that gets through arrives in
        // PlayConstant below.
        Haptics::SetDevice(this);
        Game::PlayerData().GameSettings().SetVibroEnabled(true);
    }

    /// The force tells the events apart.
    static void Play(float force, int priority, float delay = 0) {
        // Doubled braces are literal ones to fmt. Each call builds its own config, so the locks
        // tested here work between different events.
        Assets::FromText<VibrationEventConfig>(
            fmt::format(R"({{"Force": {}, "Priority": {}, "VibroDelay": {}}})", force, priority, delay))
            ->Play();
    }

    std::vector<float> felt;

private:
    void PlayConstant(float amplitude, float, float) override { felt.push_back(amplitude); }
    void Stop() override {}
};

TEST_F(HapticsTest, OnlyAHigherPriorityBreaksALock) {
    Play(0.1f, 0);
    // An equal priority is refused while the lock holds, but the next, higher one breaks in and
    // starts a lock of its own. That one still holds at 0.45 s and is over at 0.55 s.
    Play(0.2f, 0);
    Play(0.3f, 1);
    StepSeconds(0.45f);
    Play(0.4f, 0);
    StepSeconds(0.1f);
    Play(0.5f, 0);
    EXPECT_THAT(felt, ElementsAre(0.1f, 0.3f, 0.5f));
}

TEST_F(HapticsTest, ADelayLengthensTheLockAndCanBeOvertaken) {
    Play(0.1f, 0, 0.2f);
    EXPECT_THAT(felt, IsEmpty());
    // The 0.2 s delay is added to the lock, which therefore still refuses at 0.65 s and has ended
    // by 0.75 s.
    StepSeconds(0.65f);
    Play(0.2f, 0);
    StepSeconds(0.1f);
    Play(0.3f, 0, 0.2f);
    // Arrives while the previous event is still waiting out its delay. The waiting one is dropped,
    // so 0.3 is never felt.
    Play(0.4f, 1);
    StepSeconds(1);
    EXPECT_THAT(felt, ElementsAre(0.1f, 0.4f));
}

TEST_F(HapticsTest, SwitchedOffItNeitherPlaysNorLocks) {
    Game::PlayerData().GameSettings().SetVibroEnabled(false);
    // Had this taken a lock at priority 5, the event of priority 0 below would be refused.
    Play(0.1f, 5);
    Game::PlayerData().GameSettings().SetVibroEnabled(true);
    Play(0.2f, 0);
    EXPECT_THAT(felt, ElementsAre(0.2f));
}

}  // namespace
}  // namespace game
