/*
 * Draws water as flat rectangles whose look comes from two lookup textures: ripples, generated
 * once at start, and a shore map that belongs to the sheet. `Draw` sets the colours and the moving
 * surf line, has `BindShore` supply the map, then uploads the corners afresh. Shore textures are
 * cached for as long as someone else keeps their map alive.
 */
#include "platform/gl/water_drawer.h"

#include "engine/core/random.h"

namespace platform::gl {

using namespace engine;

namespace {

constexpr int kRippleSize = 256;

/// Smooth noise around one half that tiles: a sum of waves that each fit the texture a whole number of times.
std::vector<uint8_t> MakeRipples() {
    constexpr int kWaves = 14;
    constexpr float kAmplitude = 0.055f;
    // The fixed seed gives the same water on every run.
    RandomGenerator random(3);
    std::vector<float> heights(kRippleSize * kRippleSize, 0.5f);
    for (int wave = 0; wave < kWaves; ++wave) {
        const float heading = kPi * float(wave) / kWaves;
        // Rounding to whole repeats is what makes the noise tile.
        const glm::ivec2 repeats = glm::round(Vec2(std::cos(heading), std::sin(heading)) * random.Range(3.0f, 8.0f));
        const float phase = random.Range(0.0f, 2 * kPi);
        std::array<float, kRippleSize> profile;
        for (int i = 0; i < kRippleSize; ++i)
            profile[i] = kAmplitude * std::sin(phase + 2 * kPi * float(i) / kRippleSize);
        for (int i = 0; i < std::ssize(heights); ++i) {
            // The mask wraps the index, negative ones too: -3 becomes 253. It works only while the
            // size is a power of two.
            heights[i] += profile[(i % kRippleSize * repeats.x + i / kRippleSize * repeats.y) & (kRippleSize - 1)];
        }
    }
    std::vector<uint8_t> bytes;
    for (const float height : heights) bytes.push_back(static_cast<uint8_t>(Clamp01(height) * 255));
    return bytes;
}

void UploadBytes(int width, int height, const std::vector<uint8_t>& bytes) {
    // Rows of single bytes need not be a multiple of four long, which is what GL assumes by
    // default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, bytes.data());
}

}  // namespace

WaterDrawer::WaterDrawer(Programs& programs) : programs(programs) {
    Bind(Unit::Ripples, ripples);
    UploadBytes(kRippleSize, kRippleSize, MakeRipples());
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_REPEAT);

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, corners);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
}

void WaterDrawer::Draw(const WaterSheet& sheet, Vec3 shade, int shadowTaps, float time) {
    constexpr float kSurfReach = 0.085f;
    constexpr float kSurfSwing = 0.015f;
    constexpr float kSurfPace = 1.3f;

    // Water makes do with one shadow lookup at most.
    const Program& program = programs.Use(kWaterShader, {.shadowTaps = std::min(shadowTaps, 1)});
    program.Set("deep", Rgb(sheet.deep));
    program.Set("shallow", Rgb(sheet.shallow));
    program.Set("foam", Rgb(sheet.foam));
    // A glow of 1 lifts the shade to white, so shadows vanish.
    program.Set("shade", Lerp(shade, kOne, sheet.glow));
    // Swings between 0.07 and 0.1.
    program.Set("surf", kSurfReach + kSurfSwing * std::sin(time * kSurfPace));
    program.Set("shoreArea", Vec4(sheet.shore->area.min, sheet.shore->area.Size()));
    BindShore(sheet.shore);

    std::vector<Vec3> points;
    for (const auto& [min, max] : sheet.patches) {
        // Two triangles that share the diagonal from `min` to `max`.
        for (const Vec2& corner : {min, Vec2(min.x, max.y), max, min, max, Vec2(max.x, min.y)}) {
            points.emplace_back(corner.x, sheet.level, corner.y);
        }
    }
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, corners, points, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(points.size()));
}

void WaterDrawer::BindShore(const std::shared_ptr<const ShoreMap>& shore) {
    // Must come before the lookup: a new map may lie at the address of a dead one and would
    // otherwise get its texture.
    std::erase_if(shores, [](const auto& entry) { return entry.second.source.expired(); });
    const auto [entry, isNew] = shores.try_emplace(shore.get());
    Bind(Unit::Shore, entry->second.texture);
    if (!isNew) return;
    // A weak reference, so the cache doesn't keep the map alive.
    entry->second.source = shore;
    UploadBytes(shore->width, shore->height, shore->distances);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

}  // namespace platform::gl
