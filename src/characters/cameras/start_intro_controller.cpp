/*
 * Plays the intro sequence unless the stored key says it was seen, and then runs the callback on
 * either path, so the caller can wait on it alone.
 */
#include "characters/cameras/start_intro_controller.h"

#include "engine/animation/sequence_player.h"
#include "engine/storage/prefs.h"

namespace game {

namespace {

constexpr std::string_view kSeenKey = "PP_Intr";
constexpr float kSeenShare = 0.9f;

}  // namespace

REGISTER_TYPE(StartIntroController);

void StartIntroController::Describe(Schema<StartIntroController>& schema) {
    schema.Field("introSequence", &StartIntroController::introSequence);
}

void StartIntroController::StartIntro(Callback<> finishCallback) {
    if (introSequence && !Prefs::HasKey(kSeenKey)) {
        StartRoutine(PlayIntro(std::move(finishCallback)));
    } else {
        finishCallback();
    }
}

Routine StartIntroController::PlayIntro(Callback<> finishCallback) {
    const float startTime = Time::Now();
    introSequence->Play();
    while (introSequence->IsPlaying()) co_await NextFrame();

    // An intro that stops early isn't marked: one of 10 seconds must run for more than 9, or it
    // plays again next time.
    if (Time::Now() - startTime > kSeenShare * introSequence->Duration()) {
        Prefs::SetInt(kSeenKey, 1);
        Prefs::Flush();
    }
    finishCallback();
}

}  // namespace game
