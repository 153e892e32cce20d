#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace mm {

// Owns one OpenGL object name; moves, never copies; 0 is the empty state. `Traits` says how
// to make and delete the kind of object. Valid only while the context that made it is current.
template <class Traits>
class GlObject {
public:
    GlObject() = default;
    // A new object of this kind.
    [[nodiscard]] static GlObject Create() { return GlObject(Traits::Create()); }
    // Takes ownership of a name made elsewhere (shader programs).
    explicit GlObject(GLuint name) : _name(name) {}
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        if (this != &other) {
            Reset();
            _name = std::exchange(other._name, 0);
        }
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Reset(); }

    GLuint Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

    void Reset() {
        if (_name != 0) {
            Traits::Delete(_name);
            _name = 0;
        }
    }

private:
    GLuint _name = 0;
};

struct GlBufferTraits {
    static GLuint Create() {
        GLuint name = 0;
        glGenBuffers(1, &name);
        return name;
    }
    static void Delete(GLuint name) { glDeleteBuffers(1, &name); }
};

struct GlVertexArrayTraits {
    static GLuint Create() {
        GLuint name = 0;
        glGenVertexArrays(1, &name);
        return name;
    }
    static void Delete(GLuint name) { glDeleteVertexArrays(1, &name); }
};

struct GlTextureTraits {
    static GLuint Create() {
        GLuint name = 0;
        glGenTextures(1, &name);
        return name;
    }
    static void Delete(GLuint name) { glDeleteTextures(1, &name); }
};

struct GlFramebufferTraits {
    static GLuint Create() {
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        return name;
    }
    static void Delete(GLuint name) { glDeleteFramebuffers(1, &name); }
};

struct GlShaderTraits {
    static void Delete(GLuint name) { glDeleteShader(name); }
};

struct GlProgramTraits {
    static GLuint Create() { return glCreateProgram(); }
    static void Delete(GLuint name) { glDeleteProgram(name); }
};

using GlBuffer = GlObject<GlBufferTraits>;
using GlVertexArray = GlObject<GlVertexArrayTraits>;
using GlTexture = GlObject<GlTextureTraits>;
using GlFramebuffer = GlObject<GlFramebufferTraits>;
using GlShader = GlObject<GlShaderTraits>;
using GlProgram = GlObject<GlProgramTraits>;

}  // namespace mm
