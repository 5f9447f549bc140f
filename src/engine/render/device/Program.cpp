/*
 * Compiles and links the two stages of a shader and lists the uniforms of the result. After a
 * failure the name is 0 and the list is empty, and `Use` returns false. `Uniform::Set` writes to
 * whichever program is current, so `Use` has to come before it.
 */
#include "engine/render/device/Program.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

namespace Brindax::Engine {

namespace {

using TextBuffer = std::array<char, 2048>;
constexpr auto TEXT_CAPACITY = static_cast<GLsizei>(std::tuple_size_v<TextBuffer>);

/// Returns the compiler's remarks.
std::string AttachStage(GLuint program, GLenum type, const std::string& source) {
    const GLuint stage = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    // Filled with zeros, so that it reads as an empty string when there are no remarks.
    TextBuffer remarks{};
    glGetShaderInfoLog(stage, TEXT_CAPACITY, nullptr, remarks.data());
    glAttachShader(program, stage);
    // This only marks the stage: it lives on while it is attached, and goes when the program does.
    glDeleteShader(stage);
    return remarks.data();
}

} // namespace

bool Program::Uniform::IsTexture() const {
    return Type == GL_SAMPLER_2D;
}

void Program::Uniform::Set(Vec4 value) const {
    switch (Type) {
    // For a sampler the value is the number of a texture unit, not a texture.
    case GL_SAMPLER_2D: return glUniform1i(Location, static_cast<GLint>(value.x));
    case GL_FLOAT: return glUniform1f(Location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(Location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(Location, value.x, value.y, value.z);
    default: return glUniform4f(Location, value.x, value.y, value.z, value.w);
    }
}

Program::Program(const Shader& shader, Log& log) : mName(glCreateProgram()) {
    const std::string vertexRemarks = AttachStage(mName, GL_VERTEX_SHADER, shader.VertexSource());
    const std::string fragmentRemarks = AttachStage(mName, GL_FRAGMENT_SHADER, shader.FragmentSource());
    glLinkProgram(mName);
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    // One check covers both stages, since a program with a stage that did not compile cannot link.
    // The remarks of the stages are kept until here to tell which one failed.
    if (linked == GL_TRUE) {
        listUniforms();
        return;
    }

    TextBuffer linkRemarks{};
    glGetProgramInfoLog(mName, TEXT_CAPACITY, nullptr, linkRemarks.data());
    log.Error(fmt::format("Cannot compile the shader {}: {}{}{}", shader.Name(), vertexRemarks, fragmentRemarks,
                          linkRemarks.data()));
    glDeleteProgram(mName);
    mName = 0;
}

bool Program::Use() const {
    glUseProgram(mName);
    return mName != 0;
}

void Program::listUniforms() {
    GLint count = 0;
    glGetProgramiv(mName, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        TextBuffer name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(mName, index, TEXT_CAPACITY, nullptr, &length, &type, name.data());
        mUniforms.push_back({name.data(), glGetUniformLocation(mName, name.data()), type});
    }
}

} // namespace Brindax::Engine
