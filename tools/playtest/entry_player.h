#pragma once

#include "playtest/session.h"

namespace playtest {

struct PlayOptions {
    float frameSeconds = 1.0f / 60;
    bool verbose = false;    ///< Tells what the player is doing, every few game seconds.
    bool quiet = false;      ///< Leaves the line of JSON out.
    bool listReads = false;  ///< Lists in the line of JSON the content files first read since the last entry.
};

/// Plays the entry at the player's level index until the index has moved on, or the playtest is stuck. Prints the
/// entry's line of JSON, and says whether it was finished without errors.
bool PlayEntry(Session& session, const PlayOptions& options);

}  // namespace playtest
