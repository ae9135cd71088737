/*
 * Fades to its clip when it is created and, unless told otherwise, back to the default music when
 * it is destroyed.
 */
#include "foundation/sound/music_changer.h"

#include "engine/scene/application.h"
#include "foundation/sound/audio_controller.h"

namespace game {

REGISTER_TYPE(MusicChanger);

void MusicChanger::Describe(Schema<MusicChanger>& schema) {
    schema.Field("musicClip", &MusicChanger::musicClip);
    schema.Field("defaultWhenDestroyed", &MusicChanger::defaultWhenDestroyed);
}

void MusicChanger::OnCreate() {
    AudioController::Instance().SetNewMusic(musicClip);
}

void MusicChanger::OnDestroy() {
    // Instance makes a controller when it finds none, which is unwanted while the application
    // shuts down.
    if (defaultWhenDestroyed && !Application::IsQuitting()) AudioController::Instance().SetNewMusic(nullptr);
}

}  // namespace game
