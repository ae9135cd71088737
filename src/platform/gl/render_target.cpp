/*
 * Keeps a framebuffer whose storage follows the format asked for: a depth texture for shadows,
 * multisampled renderbuffers, or a colour texture with a depth buffer.
 */
#include "platform/gl/render_target.h"

namespace platform::gl {

void RenderTarget::Begin(const Format& wanted) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The new format is stored before Allocate reads it. An unchanged one keeps its storage and
    // old contents, so callers clear.
    if (std::exchange(format, wanted) != wanted) Allocate();
    glViewport(0, 0, format.size.x, format.size.y);
}

void RenderTarget::Allocate() {
    const bool isShadowMap = format.color == GL_NONE;
    if (!isShadowMap) AttachStorage(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (format.samples > 0) return AttachStorage(colors, GL_COLOR_ATTACHMENT0, format.color);

    // Storage from glTexStorage2D cannot be resized, so a new size needs a new texture; the old
    // one is deleted here.
    texture = Texture();
    Bind(isShadowMap ? Unit::Shadow : Unit::Sprites, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, isShadowMap ? GL_DEPTH_COMPONENT16 : format.color, format.size.x, format.size.y);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    if (isShadowMap) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isShadowMap ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture, 0);
}

void RenderTarget::AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum storage) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace platform::gl
