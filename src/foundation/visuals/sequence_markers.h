#pragma once

#include "engine/animation/sequence_player.h"
#include "foundation/prelude.h"

namespace game {

/// A point from which a sequence may go on after a pause.
class ContinueMarker : public SequenceMarker {};

/// Its identity names a point of a sequence.
class TimeMarkerAsset : public Asset {};

class TimeMarker : public SequenceMarker {
public:
    static void Describe(Schema<TimeMarker>& schema);

    const TimeMarkerAsset* MarkerAsset = nullptr;
};

/// These play on from the first such marker after the current time. Without one, nothing happens.
namespace SequenceExtensions {

void GoToNextContinueMarker(Ref<SequencePlayer> player);
void GoToTimeMarker(Ref<SequencePlayer> player, const TimeMarkerAsset* asset);

}  // namespace SequenceExtensions

}  // namespace game
