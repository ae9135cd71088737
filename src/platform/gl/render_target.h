#pragma once

#include "engine/core/math.h"
#include "platform/gl/objects.h"

namespace platform::gl {

/// Something to draw into instead of the window.
class RenderTarget {
public:
    struct Format {
        glm::ivec2 size{0};
        GLenum color = GL_RGBA8;  ///< `GL_NONE` makes it a shadow map.
        int samples = 0;

        bool operator==(const Format&) const = default;
    };

    /// Makes it the one that is drawn into, in that format.
    void Begin(const Format& wanted);

    GLuint Id() const { return framebuffer; }
    /// Its colours or, for a shadow map, its depths. A target with samples has no texture.
    GLuint TextureId() const { return texture; }

private:
    void Allocate();
    void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum storage) const;

    Format format;
    Framebuffer framebuffer;
    Texture texture;
    Renderbuffer colors;
    Renderbuffer depths;
};

}  // namespace platform::gl
