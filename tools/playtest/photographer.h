#pragma once

#include <filesystem>

#include "engine/scene/component.h"
#include "platform/display.h"

namespace playtest {

/// Saves a picture every ten game seconds, and shortly after each panel opens.
class Photographer {
public:
    Photographer(std::filesystem::path folder, platform::WindowOptions window);

    /// Call it after every frame.
    void Watch();
    /// Takes a panel that has opened now, before the player's answer closes it.
    void ShootDuePanel();

private:
    void NoticePanels();
    void Shoot(std::string_view subject);

    std::filesystem::path folder;
    platform::Display display;
    int count = 0;
    float nextRegularTime = 0;
    std::vector<engine::Ref<engine::Component>> openPanels;
    engine::OrderedMap<std::string, float> duePanels;  ///< The real time at which each has finished opening.
};

}  // namespace playtest
