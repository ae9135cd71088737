/*
 * Plays a clip and its tracks forward in game time. `Play` enters the player in a list that the
 * driver steps once in each frame's Sequences phase, and `MoveTo` shows each new moment: pose
 * first, then tracks, then events. Events may call back into the player, so state and time are
 * settled before they fire.
 */
#include "engine/animation/sequence_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

class SequencePlayer::Driver : public System {
public:
    void Add(SequencePlayer& player) {
        // A player paused and resumed between two steps is still listed and would otherwise run at
        // double speed.
        if (std::ranges::find(players, Ref(player)) == players.end()) players.emplace_back(player);
    }

    void Step(FramePhase phase) override {
        if (phase != FramePhase::Sequences) return;
        // Goes by index because an event may start another player, and the list can then grow and
        // move during the loop.
        for (size_t i = 0; i < players.size(); ++i) {
            SequencePlayer* player = players[i].Get();
            if (player && player->IsPlaying()) Guarded("a sequence", [player] { player->Step(); });
        }
        std::erase_if(players, [](const Ref<SequencePlayer>& player) { return !player || !player->IsPlaying(); });
    }

private:
    std::vector<Ref<SequencePlayer>> players;
};

REGISTER_TYPE(SequencePlayer);

void SequencePlayer::Describe(Schema<SequencePlayer>& schema) {
    schema.Field("clip", &SequencePlayer::timeline).Required();
    schema.Field("tracks", &SequencePlayer::tracks);
    schema.Field("markers", &SequencePlayer::markers);
    schema.Field("loop", &SequencePlayer::loop);
    schema.Field("playOnEnable", &SequencePlayer::playOnEnable);
    schema.Operation("Play", &SequencePlayer::Play);
    schema.Operation("Pause", &SequencePlayer::Pause);
    schema.Operation("Stop", &SequencePlayer::Stop);
}

void SequencePlayer::Timeline::Read(const Json& json, Reader&) {
    AllowOnlyFields(json, {"length", "ease", "keys", "events"});
    // `Clip` appends to the channels and its tracks refer to them by index.
    channels.clear();
    clip = Clip(json, false, channels);
}

void SequencePlayer::Play() {
    if (IsPlaying() || !Object().IsActive()) return;
    // The rest is taken at the first play and kept, so a later `Stop` returns to that and not to
    // what a resumed play found.
    if (!binding) binding.emplace(Object(), timeline.channels);
    binding->Invalidate(timeline.clip);
    // Set before `MoveTo`, so that an event which pauses or stops the sequence has the last word.
    state = State::Playing;
    PerRuntime<Driver>().Add(*this);
    MoveTo(time);
}

void SequencePlayer::Pause() {
    if (!IsPlaying()) return;
    state = State::Paused;
    for (const auto& track : tracks) track->OnPause();
}

void SequencePlayer::Stop() {
    End();
    // Also works after the sequence has ended by itself and kept its last pose.
    if (binding) binding->Write(binding->Rest());
}

void SequencePlayer::SetTime(float seconds) {
    time = std::clamp(seconds, 0.0f, Duration());
    hasShownTime = false;
}

void SequencePlayer::Validate() const {
    PoseBinding::Validate(Object(), timeline.channels);
    for (const ClipEvent& event : timeline.clip.Events()) event.Validate(Object());
}

void SequencePlayer::OnEnable() {
    if (playOnEnable) Play();
}

void SequencePlayer::OnDisable() {
    // Unlike `Stop`, leaves the objects in the pose they have.
    End();
}

void SequencePlayer::Step() {
    const float reached = time + engine::Time::Delta();
    MoveTo(std::min(reached, Duration()));
    // An event may have paused, stopped or rewound the player in the meantime.
    if (!IsPlaying() || time < Duration()) return;
    if (!loop || Duration() <= 0) return End();
    // With a length of 2, a step from 1.9 to 2.2 first plays up to 2, then rewinds so that events
    // at 0 count again, and goes on to 0.2.
    SetTime(0);
    MoveTo(Repeat(reached, Duration()));
}

void SequencePlayer::MoveTo(float seconds) {
    std::vector<const ClipEvent*> due;
    // The lower bound is left out of the search, so stepping just below it lets in events at
    // exactly `time` that have not been called yet.
    timeline.clip.CollectEvents(hasShownTime ? time : std::nextafter(time, -1.0f), seconds, due);
    time = seconds;
    hasShownTime = true;

    Pose pose = binding->Rest();
    timeline.clip.Mix(time, 1, binding->Rest(), binding->Rest(), pose);
    binding->Write(pose);
    for (const auto& track : tracks) track->Evaluate(time);
    // Every collected event fires, even if an earlier one stops the sequence.
    for (const ClipEvent* event : due) event->Fire(Object());
}

void SequencePlayer::End() {
    SetTime(0);
    // The state changes before the tracks hear of it, so ending twice tells them only once.
    if (std::exchange(state, State::Stopped) == State::Stopped) return;
    for (const auto& track : tracks) track->OnStop();
}

}  // namespace engine
