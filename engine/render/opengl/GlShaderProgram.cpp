/*
 * Compiles and links a shader program, lists its active uniforms and sets their values by name.
 * The constructor does all the building and throws with the driver's log on failure.
 * SetMaterialProperties walks the uniform list and copies the material's matching values through
 * the Set overloads, which share a cache of locations. Every setter acts on the program in use, so
 * Use has to come first.
 */
#include "engine/render/opengl/GlShaderProgram.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace mm {

namespace {

// GLSL wants the version line before any other code, so sources come without one. ES fragment
// shaders have no default float precision and need it declared.
std::string Header(bool es) {
    return es ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
}

std::string InfoLog(GLuint name, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(name, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(name, GL_INFO_LOG_LENGTH, &length);
    // The extra character keeps the buffer non-empty and terminated when the log length is 0.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    program ? glGetProgramInfoLog(name, length, nullptr, text.data())
            : glGetShaderInfoLog(name, length, nullptr, text.data());
    return text.data();
}

GlShader Compile(const std::string& name, GLenum stage, std::string_view source, bool es) {
    GlShader shader(glCreateShader(stage));
    // Copied into a string because a string_view need not end in a null, which glShaderSource
    // relies on when no lengths are passed.
    const std::string text = Header(es) + std::string(source);
    const char* pointer = text.c_str();
    glShaderSource(shader.Name(), 1, &pointer, nullptr);
    glCompileShader(shader.Name());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        throw std::runtime_error("GlShaderProgram: the " +
                                 std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader of \"" + name +
                                 "\" does not compile: " + InfoLog(shader.Name(), false));
    }
    return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(std::string name, std::string_view vertexSource,
                                 std::string_view fragmentSource, bool es)
    : _name(std::move(name)), _program(GlProgram::Create()) {
    const GlShader vertex = Compile(_name, GL_VERTEX_SHADER, vertexSource, es);
    const GlShader fragment = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource, es);
    glAttachShader(_program.Name(), vertex.Name());
    glAttachShader(_program.Name(), fragment.Name());
    glLinkProgram(_program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    // A deleted shader lives on while attached, so both are detached whether or not the link
    // succeeded.
    glDetachShader(_program.Name(), vertex.Name());
    glDetachShader(_program.Name(), fragment.Name());
    if (linked != GL_TRUE) {
        throw std::runtime_error("GlShaderProgram: \"" + _name +
                                 "\" does not link: " + InfoLog(_program.Name(), true));
    }
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char text[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), static_cast<GLuint>(i), sizeof(text), nullptr, &size,
                           &type, text);
        std::string uniform = text;
        // GL reports an array by its first element: "_Offsets[0]" is stored as "_Offsets", the
        // name a material uses.
        if (uniform.ends_with("[0]")) {
            uniform.resize(uniform.size() - 3);
        }
        _uniforms.push_back({std::move(uniform), type, size});
    }
}

// Handles float and vec4 uniforms; samplers, integers and matrices are left alone. Uniforms the
// material has no property for keep their last value.
void GlShaderProgram::SetMaterialProperties(const Material& material) {
    for (const Uniform& uniform : _uniforms) {
        if (!material.HasProperty(uniform.Name)) {
            continue;
        }
        if (uniform.Type == GL_FLOAT) {
            Set(uniform.Name, material.GetFloat(uniform.Name));
        } else if (uniform.Type == GL_FLOAT_VEC4 && uniform.Size > 1) {
            const std::span<const Vector4> values = material.GetVectorArray(uniform.Name);
            // Sends no more than either side holds: 9 values for an array of 16 set the first 9,
            // and the rest keep what they had.
            const auto count = std::min<GLsizei>(uniform.Size, static_cast<GLsizei>(values.size()));
            // glUniform4fv reads the vectors as one run of floats from the first x, so Vector4
            // must have no padding.
            static_assert(sizeof(Vector4) == 4 * sizeof(float));
            if (count > 0) {
                glUniform4fv(Location(uniform.Name), count, &values.front().x);
            }
        } else if (uniform.Type == GL_FLOAT_VEC4) {
            const Color colour = material.GetColor(uniform.Name);
            // A vec4 can be fed by a colour or a vector property; a colour equal to Color::clear()
            // makes the vector the one sent.
            Set(uniform.Name, colour == Color::clear()
                                  ? material.GetVector(uniform.Name)
                                  : Vector4(colour.r, colour.g, colour.b, colour.a));
        }
    }
}

// The list holds active uniforms only, so one that is declared but unused may be reported as
// absent.
bool GlShaderProgram::HasUniform(std::string_view uniform) const {
    return std::ranges::any_of(_uniforms,
                               [uniform](const Uniform& each) { return each.Name == uniform; });
}

// A name that is not found is cached as -1, which the glUniform calls ignore, so setting an absent
// uniform does nothing.
GLint GlShaderProgram::Location(const std::string& uniform) {
    auto found = _locations.find(uniform);
    if (found == _locations.end()) {
        found = _locations.emplace(uniform, glGetUniformLocation(_program.Name(), uniform.c_str()))
                    .first;
    }
    return found->second;
}

void GlShaderProgram::Set(const std::string& uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void GlShaderProgram::Set(const std::string& uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void GlShaderProgram::Set(const std::string& uniform, const Vector3& value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void GlShaderProgram::Set(const std::string& uniform, const Vector4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void GlShaderProgram::Set(const std::string& uniform, const Color& value) {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void GlShaderProgram::Set(const std::string& uniform, const Matrix4x4& value) {
    // GL_FALSE means no transposing, so `m` is read column by column.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, value.m);
}

}  // namespace mm
