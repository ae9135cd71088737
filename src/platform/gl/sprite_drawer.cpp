/*
 * Turns a sprite list into few draw calls without changing its order. `Draw` cuts the list into
 * runs of equal texture and clip; `AddRun` finds the texture that holds each run and appends its
 * vertices. `Select` flushes what was gathered whenever the GL texture or the clip changes, so
 * runs of different pictures in the atlas still share a call. Vertices must therefore be appended
 * only after `Select`, and `Draw` has to flush once more at the end.
 */
#include "platform/gl/sprite_drawer.h"

namespace platform::gl {

using namespace engine;

namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// Corners 0 and 2 are opposite, so they bound the whole quad. The slack keeps rounding errors from
// turning a plain picture into a tiled one.
bool Repeats(const SpriteQuad& quad) {
    constexpr Rect kWithRounding{{-0.001f, -0.001f}, {1.001f, 1.001f}};
    return !kWithRounding.Contains(quad.corners[0].uv) || !kWithRounding.Contains(quad.corners[2].uv);
}

/// Screen pixels to a pixel of the quad's texture.
float ScaleOf(const SpriteQuad& quad, const SpriteDrawer::Space& space) {
    const auto onScreen = [&](const SpriteVertex& corner) {
        const Vec4 clip = space.toClip * Vec4(corner.position, 1);
        // Clip space is 2 wide, hence the half. The floor on w keeps corners at or behind the
        // camera from dividing by zero or flipping sign.
        return Vec2(clip) / std::max(clip.w, 0.01f) * space.pixels * 0.5f;
    };
    float scale = 0;
    // These are the neighbours of corner 0, so both edges are measured and the larger scale wins:
    // 32 texels across 64 pixels give 2. An edge without texels says nothing and is skipped.
    for (const SpriteVertex& corner : {quad.corners[1], quad.corners[3]}) {
        const float texels = Length((corner.uv - quad.corners[0].uv) * quad.texture->Size());
        if (texels > 0) scale = std::max(scale, Distance(onScreen(corner), onScreen(quad.corners[0])) / texels);
    }
    return scale;
}

/// The corners of a sliced picture tell its scale; its other parts are stretched.
float ScaleOf(std::span<const SpriteQuad> run, const SpriteDrawer::Space& space) {
    // Stretched parts can only look larger than the true scale, so the smallest counts for a
    // sliced picture. Others take the largest, so that one entry is sharp enough for the whole
    // run.
    const bool sliced = run.front().texture->IsSliced();
    float scale = sliced ? INFINITY : 0;
    for (const SpriteQuad& quad : run) {
        const float own = ScaleOf(quad, space);
        if (own > 0) scale = sliced ? std::min(scale, own) : std::max(scale, own);
    }
    return scale;
}

}  // namespace

SpriteDrawer::SpriteDrawer(Programs& programs) : programs(programs) {
    // The vertex array records the index buffer and the attributes' source, so it has to be bound
    // first.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, outline));
    SetAttribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, style));
}

int SpriteDrawer::Draw(const SpriteList& list, const Space& space) {
    const std::vector<SpriteQuad>& quads = list.Quads();
    if (quads.empty()) return 0;
    const Program& program = programs.Use(kSpriteShader);
    program.Set("toClip", space.toClip);
    program.Set("fogged", space.fogged ? 1.0f : 0.0f);
    glBindVertexArray(layout);
    // For premultiplied colours. A source alpha of 0 makes this purely additive.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    calls = 0;
    for (auto first = quads.begin(); first != quads.end();) {
        const auto end = std::find_if(first, quads.end(), [&](const SpriteQuad& quad) {
            return quad.texture != first->texture || quad.clip != first->clip;
        });
        AddRun({first, end}, space);
        first = end;
    }
    Flush();
    // Otherwise the last clip would also cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    return calls;
}

void SpriteDrawer::AddRun(std::span<const SpriteQuad> run, const Space& space) {
    const engine::Texture* texture = run.front().texture;
    const bool isGlyphs = dynamic_cast<const GlyphSheet*>(texture);
    Rect area = kWholeTexture;
    if (dynamic_cast<const RenderTexture*>(texture)) {
        // A camera texture that has not been registered leaves its quads out.
        if (!cameraTextures.contains(texture)) return;
        Select(cameraTextures[texture], run.front().clip);
    } else if (texture && !isGlyphs && std::ranges::any_of(run, Repeats)) {
        // In the atlas, coordinates beyond the picture would run into its neighbours, so a
        // repeating picture gets a texture of its own.
        Select(TiledTexture(*texture), run.front().clip);
    } else {
        const float scale = texture && !isGlyphs ? ScaleOf(run, space) : 1;
        std::optional<Rect> place = atlas.Find(texture, scale);
        if (!place) {
            // The gathered vertices still point at places that `Clear` gives away, so they are
            // drawn before the atlas is refilled.
            Flush();
            atlas.Clear();
            place = atlas.Find(texture, scale);
        }
        // It doesn't fit even into an empty atlas.
        if (!place) return;
        area = *place;
        Select(atlas.Id(), run.front().clip);
    }

    for (const SpriteQuad& quad : run) {
        const SpriteStyle& style = quad.style;
        // Taken after `Select`, which may have emptied the list and so restarted the numbering.
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const SpriteVertex& corner : quad.corners) {
            Color32 color = Color32::Premultiplied(corner.color);
            // With no alpha, the blend function leaves the background whole and adds the colour to
            // it.
            if (style.additive) color.a = 0;
            // Without a texture, all corners sample the middle of the white spot. An edge of 0
            // tells the shader that this is a picture and not a glyph.
            vertices.push_back({corner.position,
                                area.min + (texture ? corner.uv : Vec2(0.5f)) * area.Size(),
                                color,
                                Color32::Premultiplied(style.outlineColor),
                                {isGlyphs ? style.edge : 0, style.outlineEdge, style.softness, style.grey}});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

// Rasterised once and kept by address, so later changes to the picture don't show.
GLuint SpriteDrawer::TiledTexture(const engine::Texture& texture) {
    const auto [entry, isNew] = tiledTextures.try_emplace(&texture);
    if (isNew) {
        const Bitmap image = RasterizePremultiplied(texture, 1);
        Bind(Unit::Sprites, entry->second);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        // There is only the one size, so smaller views rely on the mipmaps.
        glGenerateMipmap(GL_TEXTURE_2D);
        SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    }
    return entry->second;
}

void SpriteDrawer::Select(GLuint texture, const std::optional<Rect>& area) {
    // What is gathered belongs to the old texture and clip, so it must go out before they are
    // replaced.
    if (texture != source || area != clip) Flush();
    source = texture;
    clip = area;
}

void SpriteDrawer::Flush() {
    // Lets the first `Select` of a list pass without a call.
    if (vertices.empty()) return;
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        // Edges are rounded, not the size, so clips that share an edge still meet. An inverted
        // area becomes empty, as GL rejects negative sizes.
        const glm::ivec2 corner = glm::round(clip->min);
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    Bind(Unit::Sprites, source);
    Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
    // This binding is part of the vertex array, so `layout` must still be bound here.
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    vertices.clear();
    indices.clear();
    ++calls;
}

}  // namespace platform::gl
