#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace platform::gl {

/// Owns one OpenGL object, from construction to destruction.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &id); }
    Object(Object&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Object() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Each sampler of the shaders has a texture unit of its own.
enum class Unit { Surfaces, Shadow, Sprites, Shore, Ripples };

inline void Bind(Unit unit, GLuint texture, GLenum target = GL_TEXTURE_2D) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(target, texture);
}

/// Sets how the bound texture is read.
inline void SetSampling(GLenum target, GLint minifying, GLint wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

inline void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Feeds a shader input from the bound array buffer: floats, or bytes read as 0 to 1.
inline void SetAttribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

/// Replaces the contents of a buffer with those of a contiguous container, and leaves the buffer bound.
template <class Container>
void Upload(GLenum target, GLuint buffer, const Container& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(data[0])), data.data(), usage);
}

}  // namespace platform::gl
