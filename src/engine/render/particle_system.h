#pragma once

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

class Model;
struct Material;

/// Throws out small models or sprites (see docs/drawing.md). A particle's path is a formula of its age, so a frame
/// that is not drawn only counts births and deaths.
class ParticleSystem : public Renderer {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    // These three also reach the systems on the active objects below.
    /// Starts again from the beginning. Particles in flight live on.
    void Play();
    /// Emits no more. Particles in flight live on.
    void Stop();
    /// Whether it is playing, or has particles in flight.
    bool IsAlive() const;

    bool IsPlaying() const { return playing; }
    /// Game seconds of one run.
    float Duration() const { return duration; }
    /// While it is off the system runs, but no particle is born.
    bool IsEmissionEnabled() const { return emission; }
    void SetEmissionEnabled(bool value) { emission = value; }
    void SetSprite(const Sprite* value) { sprite = value; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Quat rotation;
        Vec3 spinAxis;
        float spin;
        float size;
        Color color;
        float birth;
        float lifetime;
    };

    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Submit(PictureBuilder& picture) const override;

    void Restart();
    void Advance(float seconds);
    void Emit(int count);
    Particle NewParticle();
    Vec3 PositionAt(const Particle& particle, float age) const;
    float SizeAt(float progress) const;

    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool emission = true;
    int burst = 0;
    float rate = 0;

    const Model* model = nullptr;
    const Sprite* sprite = nullptr;
    Facing facing = Facing::Camera;
    std::vector<Color> colors;
    Color endColor;
    float glow = 0;

    // Each pair is a range that every particle draws from.
    Vec2 lifetime{0.5f, 0.8f};
    Vec2 speed{2, 4};
    Vec2 size{0.1f, 0.2f};
    Vec2 spread{0, 45};
    std::vector<float> sizeOverLife{1, 1, 0};
    float spin = 0;
    float gravity = 0;
    float drag = 0;
    Vec3 area;
    float radius = 0;
    bool local = false;

    const Material* material = nullptr;
    RandomGenerator random;
    std::vector<Particle> particles;
    bool playing = false;
    bool burstIsDue = false;
    float clock = 0;    ///< Game seconds that it has been updated for.
    float runTime = 0;  ///< Since the start of this run.
    float owed = 0;     ///< The fraction of a particle that the rate has built up.
};

}  // namespace engine
