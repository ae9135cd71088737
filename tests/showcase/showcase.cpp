/*
 * A component that keeps several engine systems moving at once. Starting it links the portrait to
 * its camera and launches the endless patrol; each update then feeds the animator, the turntable
 * and the meters. `Celebrate` and `NextQuality` are registered as operations, so that scene
 * content can call them by name.
 */
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_level.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

/// Walks a character from stop to stop, and answers the panel's controls.
class Showcase : public Component {
public:
    static void Describe(Schema<Showcase>& schema) {
        schema.Field("walker", &Showcase::walker).Required();
        schema.Field("stops", &Showcase::stops).Required();
        schema.Field("confetti", &Showcase::confetti).Required();
        schema.Field("joystick", &Showcase::joystick).Required();
        schema.Field("turntable", &Showcase::turntable).Required();
        schema.Field("meters", &Showcase::meters);
        schema.Field("counter", &Showcase::counter).Required();
        schema.Field("portraitCamera", &Showcase::portraitCamera).Required();
        schema.Field("portrait", &Showcase::portrait).Required();
        schema.Operation("Celebrate", &Showcase::Celebrate);
        schema.Operation("NextQuality", &Showcase::NextQuality);
    }

private:
    void OnStart() override {
        portrait->SetTexture(portraitCamera->Output());
        StartRoutine(Patrol());
    }

    void OnUpdate() override {
        constexpr float kTurnSpeed = 90;
        constexpr float kFillSeconds = 6;
        walker->GetComponent<Animator>()->SetFloat("Speed", Length(walker->Velocity()));
        // Scaling by the frame's time keeps the turn independent of the frame rate: a full push
        // over half a second adds an angle of 45.
        turntable->SetRotation(AngleAxis(joystick->Direction().x * kTurnSpeed * Time::Delta(), kUp) *
                               turntable->Rotation());
        // The fill climbs from 0 to 1 in six seconds and starts over: at 9 seconds, 9 / 6 = 1.5
        // wraps to 0.5.
        for (const Ref<Image>& meter : meters) meter->SetFillAmount(Repeat(Time::Now() / kFillSeconds, 1));
    }

    Routine Patrol() {
        // The index wraps around the list, which must hold at least one stop for the modulo to be
        // defined.
        for (size_t next = 0;; ++next) {
            walker->SetDestination(stops[next % stops.size()]);
            // Waiting comes before the distance check, so every stop costs at least one frame.
            // Otherwise stops that lie within 0.1 of the walker would keep this loop from ever
            // yielding.
            do {
                co_await NextFrame();
            } while (walker->RemainingDistance() > 0.1f);
        }
    }

    void Celebrate() {
        confetti->Play();
        counter->SetText(std::to_string(++celebrations));
        Log::Info("Celebration {}", celebrations);
    }

    void NextQuality() {
        // The modulo leads from the last level back to the first.
        Rendering().SetQualityLevel((Rendering().QualityLevel() + 1) % static_cast<int>(kQualityLevels.size()));
        Log::Info("Quality level {}", Rendering().QualityLevel());
    }

    Ref<NavMeshAgent> walker;
    std::vector<Vec3> stops;
    Ref<ParticleSystem> confetti;
    Ref<Joystick> joystick;
    Ref<SceneObject> turntable;
    std::vector<Ref<Image>> meters;
    Ref<Label> counter;
    Ref<Camera> portraitCamera;
    Ref<TextureImage> portrait;
    int celebrations = 0;
};

}  // namespace

REGISTER_TYPE(Showcase);

}  // namespace engine
