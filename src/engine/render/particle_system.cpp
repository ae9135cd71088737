/*
 * Emits particles and works out their look from their age. A particle keeps the values it was born
 * with; OnLateUpdate moves the clock, removes the dead and lets Advance emit new ones, while
 * Submit derives position, turn, size and colour for the picture without changing anything in the
 * system. OnCreate must come first, as it seeds the random numbers and picks the material. Play,
 * Stop and IsAlive also cover the systems below the object.
 */
#include "engine/render/particle_system.h"

#include <map>

#include "engine/core/time.h"
#include "engine/render/frame/picture_builder.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 1000;

/// What all the systems of a runtime share.
struct ParticleCommons {
    // Counts up as systems are created, so each one starts from a seed of its own.
    uint64_t nextSeed = 1;
    /// One for each amount of glow, so that equal particles of different systems are drawn together.
    std::map<float, Material> materials;
};

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Field("duration", &ParticleSystem::duration).Above(0);
    schema.Field("loop", &ParticleSystem::loop);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("emission", &ParticleSystem::emission);
    schema.Field("burst", &ParticleSystem::burst);
    schema.Field("rate", &ParticleSystem::rate);
    schema.Field("model", &ParticleSystem::model);
    schema.Field("sprite", &ParticleSystem::sprite);
    schema.Field("facing", &ParticleSystem::facing);
    schema.Field("colors", &ParticleSystem::colors);
    schema.Field("endColor", &ParticleSystem::endColor);
    schema.Field("glow", &ParticleSystem::glow);
    schema.Field("lifetime", &ParticleSystem::lifetime).Above(0);
    schema.Field("speed", &ParticleSystem::speed);
    schema.Field("size", &ParticleSystem::size);
    schema.Field("spread", &ParticleSystem::spread);
    schema.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    schema.Field("spin", &ParticleSystem::spin);
    schema.Field("gravity", &ParticleSystem::gravity);
    schema.Field("drag", &ParticleSystem::drag);
    schema.Field("area", &ParticleSystem::area);
    schema.Field("radius", &ParticleSystem::radius);
    schema.Field("local", &ParticleSystem::local);
    schema.Operation("Play", &ParticleSystem::Play);
    schema.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>())
        system->playing = false;
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(
        Object().GetComponentsInChildren<ParticleSystem>(),
        [](const Ref<ParticleSystem>& system) { return system->playing || !system->particles.empty(); });
}

void ParticleSystem::OnLoaded() {
    // Advance counts runs by duration, and Submit divides the age by the lifetime, whose lower
    // bound is x.
    if (duration <= 0 || lifetime.x <= 0) throw std::runtime_error("duration and lifetime must be above 0");
    // SizeAt takes the size minus 1, which would wrap round for an empty list.
    if (sizeOverLife.empty()) throw std::runtime_error("sizeOverLife needs a value");
}

void ParticleSystem::OnCreate() {
    auto& commons = PerRuntime<ParticleCommons>();
    random = RandomGenerator(commons.nextSeed++);
    commons.materials[glow].glow = glow;
    // A std::map leaves its entries in place as others are added, so this pointer stays valid when
    // a later system brings a new glow.
    material = &commons.materials[glow];
    if (!model && !sprite) model = Assets::Load<Model>("Cube");
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    playing = false;
    particles.clear();
}

void ParticleSystem::Restart() {
    // An inactive system neither plays nor has a burst waiting. The clock is left alone, because
    // particles in flight measure their age by it.
    playing = burstIsDue = IsActiveAndEnabled();
    runTime = 0;
}

void ParticleSystem::OnLateUpdate() {
    if (!playing && particles.empty()) return;
    // Births are stored as clock times, so the clock can go back to 0 only when no particle is
    // left. That keeps its value small, and floats fine enough, in a system that runs for long.
    clock = particles.empty() ? 0 : clock + Time::Delta();
    // The dead go before new ones are born, which frees their places under kMostParticles.
    std::erase_if(particles, [&](const Particle& particle) { return clock >= particle.birth + particle.lifetime; });
    if (playing) Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    if (std::exchange(burstIsDue, false)) Emit(burst);
    // At a rate of 10, a frame of 0.25 seconds makes 2.5: two are born and 0.5 waits for the next
    // frame. Births that Emit refuses are not made up for later.
    owed += rate * seconds;
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);

    runTime += seconds;
    if (runTime < duration) return;
    // The excess is carried into the next run, so loops keep time: with a duration of 1, a run
    // time of 1.1 becomes 0.1.
    runTime -= duration;
    playing = burstIsDue = loop;
}

void ParticleSystem::Emit(int count) {
    for (; emission && count > 0 && particles.size() < kMostParticles; --count) particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const auto within = [&](Vec2 range) { return random.Range(range[0], range[1]); };
    // One heading turns both the place on the circle of `radius` and the direction of flight. A
    // spread of 0 flies straight up and 90 flies level.
    const Quat heading = AngleAxis(within({0, 360}), kUp);
    const Vec3 inArea{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
    Particle particle{
        .origin = inArea * area + heading * kForward * radius,
        .velocity = heading * AngleAxis(within(spread), kRight) * kUp * within(speed),
        .spinAxis = sprite ? kForward : random.OnUnitSphere(),
        .spin = spin * within({-1, 1}),
        .size = within(size),
        .color = colors.empty() ? kWhite : colors[random.Range(0, static_cast<int>(colors.size()))],
        .birth = clock,
        .lifetime = within(lifetime),
    };
    // Particles that are not local move to world space at birth, so the object can move on without
    // them. Submit places local ones anew for each picture.
    if (!local) {
        particle.origin = Object().TransformPoint(particle.origin);
        // The 0 keeps the object's position out of the velocity.
        particle.velocity = Vec3(Object().LocalToWorld() * Vec4(particle.velocity, 0));
        particle.rotation = Object().Rotation();
        particle.size *= std::abs(Object().Scale().x);
    }
    return particle;
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    if (drag <= 0) return particle.origin + particle.velocity * age - kUp * (gravity * age * age / 2);
    // The speed nears this value as drag and gravity balance: gravity 10 and drag 2 give 5
    // downwards. The formula divides by drag, hence the separate case above.
    const Vec3 terminalVelocity = -kUp * (gravity / drag);
    return particle.origin + terminalVelocity * age +
           (particle.velocity - terminalVelocity) * ((1 - std::exp(-drag * age)) / drag);
}

// The values are spread evenly over the life. With {1, 1, 0}, a progress of 0.75 is place 1.5,
// halfway from 1 to 0, so 0.5. At progress 1 the index is held to the last value.
float ParticleSystem::SizeAt(float progress) const {
    const size_t last = sizeOverLife.size() - 1;
    const float place = Clamp01(progress) * float(last);
    const auto index = static_cast<size_t>(place);
    return Lerp(sizeOverLife[index], sizeOverLife[std::min(index + 1, last)], place - float(index));
}

void ParticleSystem::Submit(PictureBuilder& picture) const {
    if (particles.empty()) return;
    const SpriteLayer layer = facing == Facing::Ground ? SpriteLayer::Ground : SpriteLayer::World;
    SpriteList* sprites = sprite ? &picture.BeginSprites(layer, 0, Object().Position()) : nullptr;
    for (const Particle& particle : particles) {
        const float age = clock - particle.birth;
        const float progress = age / particle.lifetime;
        const Color color = particle.color * Lerp(kWhite, endColor, progress);
        const Quat turn = AngleAxis(particle.spin * age, particle.spinAxis);
        Vec3 position = PositionAt(particle, age);
        Quat rotation = particle.rotation;
        float scale = particle.size * SizeAt(progress);
        if (local) {
            position = Object().TransformPoint(position);
            rotation = Object().Rotation();
            scale *= std::abs(Object().Scale().x);
        }

        if (sprites && picture.Sees(position, scale)) {
            // The spin is applied first, within the sprite's own axes, and the result is then
            // turned to its facing.
            const Mat4 placement =
                Compose(position, FacingRotation(facing, rotation, picture.View()) * turn, Vec3(scale));
            // Scales the sprite to a height of 1 and keeps its proportions: 64 by 32 gives a half
            // size of (1, 0.5).
            const Vec2 half = sprite->Size() / sprite->Size().y * 0.5f;
            sprites->AddRect(sprite, placement, {-half, half}, {Vec2(0), Vec2(1)}, color, {.additive = glow >= 1});
        } else if (!sprites && model) {
            picture.AddModel(*model, Compose(position, rotation * turn, Vec3(scale)), {{&material, 1}, color, false});
        }
    }
}

}  // namespace engine
