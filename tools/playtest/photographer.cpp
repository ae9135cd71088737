/*
 * Writes numbered pictures of the running game into a folder. Each call of Watch first compares
 * the open panels with those of the call before and notes when a new one is due, then takes at
 * most one picture. A due panel goes before the regular picture, which waits for a later call.
 * Panels are timed by the real clock and regular pictures by the game clock.
 */
#include "playtest/photographer.h"

#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"
#include "interface/panels/base_panel.h"
#include "services/local/sheet.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kPeriod = 10;          // Game seconds.
constexpr float kOpeningTime = 0.45f;  // Real seconds.

platform::WindowOptions Offscreen(platform::WindowOptions window) {
    window.offscreen = true;
    return window;
}

}  // namespace

Photographer::Photographer(std::filesystem::path shotsFolder, platform::WindowOptions window)
    : folder(std::move(shotsFolder)), display(Offscreen(std::move(window))) {
    // The parameter has been moved from by now, so this reads the member.
    create_directories(folder);
}

void Photographer::Watch() {
    NoticePanels();
    if (!duePanels.empty() && Time::RealNow() >= duePanels.begin()->second) {
        ShootDuePanel();
    } else if (Time::Now() >= nextRegularTime + kPeriod) {
        // Steps by the period and not to the present time. After a jump from 0 to 35 s, the next
        // three free calls save 10s, 20s and 30s.
        nextRegularTime += kPeriod;
        Shoot(fmt::format("{:.0f}s", nextRegularTime));
    }
}

void Photographer::ShootDuePanel() {
    if (duePanels.empty()) return;
    // A copy, since clearing the map destroys the key. One picture stands for all the panels noted
    // so far.
    const std::string name = duePanels.begin()->first;
    duePanels.clear();
    Shoot(name);
}

void Photographer::NoticePanels() {
    std::vector<Ref<Component>> panels;
    std::ranges::copy(FindComponents<BasePanel>(), std::back_inserter(panels));
    if (const auto sheet = services::Sheet::Current()) panels.push_back(sheet);
    for (const Ref<Component>& panel : panels) {
        // Keyed by type name, so two new panels of one type share an entry with the later time. A
        // panel that closes and opens again is noted anew.
        if (std::ranges::count(openPanels, panel) == 0) duePanels[panel->Type().name] = Time::RealNow() + kOpeningTime;
    }
    openPanels = std::move(panels);
}

void Photographer::Shoot(std::string_view subject) {
    // Both kinds of picture share the counter, so the names, such as 0001-Scene-10s.png, sort in
    // the order of taking.
    display.Capture().SavePng(folder / fmt::format("{:04}-{}-{}.png", ++count, Scenes::ActiveName(), subject));
}

}  // namespace playtest
