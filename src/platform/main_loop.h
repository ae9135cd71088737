#pragma once

namespace engine {
class Runtime;
}

namespace platform {

class Display;

/// Runs frames at the application's target rate, with the window's input, haptics and links, until it quits.
void RunMainLoop(engine::Runtime& runtime, Display& display);

}  // namespace platform
