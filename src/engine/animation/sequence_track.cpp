/*
 * Registers the activation track, names the fields that content fills in markers, spans and
 * tracks, and switches a bound object on or off as a sequence plays.
 */
#include "engine/animation/sequence_track.h"

namespace engine {

REGISTER_TYPE(ActivationTrack);

void SequenceMarker::Describe(Schema<SequenceMarker>& schema) {
    schema.Field("time", &SequenceMarker::time).Required();
}

void SequenceSpan::Describe(Schema<SequenceSpan>& schema) {
    schema.Field("start", &SequenceSpan::start);
    schema.Field("end", &SequenceSpan::end);
}

void ActivationTrack::Describe(Schema<ActivationTrack>& schema) {
    schema.Field("target", &ActivationTrack::target).Required();
    schema.Field("clips", &ActivationTrack::clips).Required();
}

void ActivationTrack::Evaluate(float time) {
    // Asked afresh on each call, so overlapping clips merge, and an empty list keeps the target
    // inactive.
    if (target) target->SetActive(std::ranges::any_of(clips, [time](auto& clip) { return clip.Contains(time); }));
}

void ActivationTrack::OnStop() {
    if (target) target->SetActive(false);
}

}  // namespace engine
