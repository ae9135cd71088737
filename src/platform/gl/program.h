#pragma once

#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "platform/gl/objects.h"
#include "platform/gl/shaders.h"

namespace platform::gl {

/// The choices that a shader is compiled for.
struct Variant {
    bool instanced = false;
    bool textured = false;
    bool animated = false;
    int shadowTaps = 0;

    auto operator<=>(const Variant&) const = default;
};

/// A linked pair of shaders. The setters apply to it while it is in use.
class Program {
public:
    /// Throws when a shader does not compile.
    Program(const ShaderSource& source, Variant variant);
    Program(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(id); }
    void Set(const char* name, float value) const { glUniform1f(Locate(name), value); }
    void Set(const char* name, engine::Vec3 value) const { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, engine::Vec4 value) const { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const engine::Mat4& value) const {
        glUniformMatrix4fv(Locate(name), 1, false, &value[0].x);
    }

private:
    GLint Locate(const char* name) const { return glGetUniformLocation(id, name); }

    GLuint id;
};

/// Compiles each variant of a shader when it is first used.
class Programs {
public:
    const Program& Use(const ShaderSource& source, Variant variant = {});

private:
    std::map<std::pair<const ShaderSource*, Variant>, Program> programs;
};

inline engine::Vec3 Rgb(engine::Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace platform::gl
