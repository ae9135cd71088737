/*
 * Builds shader programs from a shared source, a body for each stage and a few compile-time
 * choices. Programs keeps one for each pair of source and variant, so a combination compiles on
 * first use and is only switched to after that.
 */
#include "platform/gl/program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace platform::gl {
namespace {

constexpr std::array<std::pair<const char*, Unit>, 5> kSamplers{{{"surfaces", Unit::Surfaces},
                                                                 {"shadowMap", Unit::Shadow},
                                                                 {"sprites", Unit::Sprites},
                                                                 {"shore", Unit::Shore},
                                                                 {"ripples", Unit::Ripples}}};
using InfoLog = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view body, Variant variant) {
    // The version must be the first line. The flags are written as 0 or 1, so that the source can
    // test them with #if.
    const std::string text = fmt::format(
        "#version 300 es\n#define VERTEX {:d}\n#define INSTANCED {:d}\n#define TEXTURED {:d}\n"
        "#define ANIMATED {:d}\n#define SHADOW_TAPS {}\n{}{}",
        stage == GL_VERTEX_SHADER, variant.instanced, variant.textured, variant.animated, variant.shadowTaps,
        kCommonSource, body);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, so its status can still be read below; it
    // goes once the program does.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
}

}  // namespace

Program::Program(const ShaderSource& source, Variant variant) : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, source.vertex, variant);
    Attach(id, GL_FRAGMENT_SHADER, source.fragment, variant);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(id, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("a shader does not link: {}", log.data()));
    }
    // glUniform1i acts on the program in use. The units stay with the program, so setting them
    // once is enough.
    Use();
    for (const auto& [name, unit] : kSamplers) glUniform1i(Locate(name), static_cast<GLint>(unit));
}

Program::~Program() {
    glDeleteProgram(id);
}

const Program& Programs::Use(const ShaderSource& source, Variant variant) {
    // The program is built in place, and only for a new key, as it cannot be copied. Sources are
    // told apart by address, and references stay valid as the map grows.
    const Program& program = programs.try_emplace({&source, variant}, source, variant).first->second;
    program.Use();
    return program;
}

}  // namespace platform::gl
