/*
 * Keeps the size and safe area in one record per runtime, so a new runtime starts from the
 * defaults again.
 */
#include "engine/core/screen.h"

#include "engine/core/system.h"

namespace engine {
namespace {

struct ScreenState {
    Vec2 size{540, 960};
    Rect safeArea{{}, size};
};

}  // namespace

Vec2 Screen::Size() {
    return PerRuntime<ScreenState>().size;
}

Rect Screen::SafeArea() {
    return PerRuntime<ScreenState>().safeArea;
}

void Screen::SetSize(Vec2 size) {
    // Replacing the whole record makes the safe area's initializer run again with the new size.
    PerRuntime<ScreenState>() = {glm::max(size, Vec2(1))};
}

void Screen::SetSafeArea(Rect area) {
    PerRuntime<ScreenState>().safeArea = area;
}

}  // namespace engine
