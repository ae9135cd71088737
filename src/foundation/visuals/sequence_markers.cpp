/*
 * Jumps a player forward to the nearest later marker of a kind; the public functions supply the
 * marker type and filter, and GoToNext does the search and the jump.
 */
#include "foundation/visuals/sequence_markers.h"

namespace game {

namespace {

template <class Marker, class Matches>
void GoToNext(Ref<SequencePlayer> player, Matches matches) {
    if (!player) return;
    const Marker* next = nullptr;
    for (const auto& candidate : player->Markers()) {
        const auto* marker = dynamic_cast<const Marker*>(candidate.get());
        // A marker at exactly the current time is passed over, so a second call from there moves
        // on.
        if (!marker || !matches(*marker) || marker->time <= player->Time()) continue;
        // The list may be in any order: at time 5 with markers at 9, 5 and 7, the choice is 9 and
        // then 7.
        if (!next || marker->time < next->time) next = marker;
    }
    if (!next) return;
    player->Pause();
    player->SetTime(next->time);
    // This also resumes a player that was paused before the call.
    player->Play();
}

}  // namespace

REGISTER_TYPE(ContinueMarker);
REGISTER_TYPE(TimeMarker);
REGISTER_TYPE(TimeMarkerAsset);

void TimeMarker::Describe(Schema<TimeMarker>& schema) {
    schema.Base<SequenceMarker>();
    schema.Field("MarkerAsset", &TimeMarker::MarkerAsset).Required();
}

void SequenceExtensions::GoToNextContinueMarker(Ref<SequencePlayer> player) {
    GoToNext<ContinueMarker>(player, [](const ContinueMarker&) { return true; });
}

void SequenceExtensions::GoToTimeMarker(Ref<SequencePlayer> player, const TimeMarkerAsset* asset) {
    GoToNext<TimeMarker>(player, [asset](const TimeMarker& marker) { return marker.MarkerAsset == asset; });
}

}  // namespace game
