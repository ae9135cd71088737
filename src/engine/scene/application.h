#pragma once

#include <string>

#include "engine/core/event.h"

/// The state of the program as a whole. The platform sets it, and components hear of it through their hooks.
namespace engine::Application {

/// Pauses the game, as a phone does behind an ad or another program, until every holder has resumed it. Game time,
/// updates, routines and scene loads stand still; input, layout, drawing, real time and the wall clock go on.
void Pause(const Trackable* holder);
void Resume(const Trackable* holder);
bool IsPaused();

bool HasFocus();
void SetFocus(bool focused);

/// Asks the main loop to end after this frame, as a player does who closes the game.
void Quit();
/// Asks the main loop to end after this frame because the game cannot go on, once the error is in the log. The program
/// then ends with a failure.
void QuitOnError();
/// From `Quit` or `QuitOnError`, or from the start of the runtime's destruction.
bool IsQuitting();
/// From `QuitOnError`.
bool HasFailed();

/// Frames a second that the main loop aims at; 0 or less for as many as it can.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool VerticalSync();
void SetVerticalSync(bool enabled);

/// Opens an http or https link in the system's browser. Any other is refused with an error in the log.
void OpenLink(const std::string& url);
/// The platform listens here.
Event<const std::string&>& OnOpenLink();

}  // namespace engine::Application
