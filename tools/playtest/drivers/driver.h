#pragma once

#include "playtest/hands.h"

namespace playtest {

/// Plays one kind of level. It may read any state of the game, but acts only through the hands.
/// One is made for each scene that is loaded, and is not asked while a popup wants an answer.
class Driver {
public:
    virtual ~Driver() = default;

    /// Called before every frame.
    virtual void Play(Hands& hands) = 0;
    /// Changes whenever the level gets on; when it stays the same for minutes, the playtest is stuck.
    virtual std::string Progress() const = 0;
    /// Where it is and what it is trying to do.
    virtual std::string Situation() const = 0;
};

}  // namespace playtest
