#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class UiRect;

/// Springs the drawn scale of rectangles to a value. Unlike tweens, these also move while the game is paused.
class ScaleSprings {
public:
    void Pull(UiRect& rect, float scale);
    void Advance(float seconds);

private:
    struct Spring {
        Ref<UiRect> rect;
        float target = 1;
        float velocity = 0;
    };

    /// Says whether the spring still moves.
    static bool Move(Spring& spring, float seconds);

    std::vector<Spring> springs;
};

}  // namespace engine
