#pragma once

#include "playtest/drivers/driver.h"

namespace playtest {

/// Leaves the world map by its build button.
class MapDriver : public Driver {
public:
    void Play(Hands& hands) override { hands.Press(FindButton("LoadNextLevel")); }
    std::string Progress() const override { return {}; }
    std::string Situation() const override { return "waiting for the map's build button"; }
};

}  // namespace playtest
