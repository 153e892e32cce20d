#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/opengl/GlObject.h"

namespace mm {

// A linked vertex and fragment shader. Sources are written without a #version line: it is
// added for OpenGL 3.3 core or, with `es`, for OpenGL ES 3.0 with a default float precision.
// Setting a uniform the program does not have does nothing.
class GlShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log, naming `name`, when a stage does not
    // compile or the program does not link.
    GlShaderProgram(std::string name, std::string_view vertexSource,
                    std::string_view fragmentSource, bool es);

    const std::string& Name() const { return _name; }
    void Use() const { glUseProgram(_program.Name()); }

    GLint Location(const std::string& uniform);
    void Set(const std::string& uniform, int value);
    void Set(const std::string& uniform, float value);
    void Set(const std::string& uniform, const Vector3& value);
    void Set(const std::string& uniform, const Vector4& value);
    void Set(const std::string& uniform, const Color& value);
    void Set(const std::string& uniform, const Matrix4x4& value);
    // Sets each float, vec4 and vec4-array uniform that `material` has a property of the same
    // name for (a vec4 takes the colour or, failing that, the vector; an array as many of the
    // material's vectors as both have).
    void SetMaterialProperties(const Material& material);
    bool HasUniform(std::string_view uniform) const;

private:
    std::string _name;
    GlProgram _program;
    std::unordered_map<std::string, GLint> _locations;
    struct Uniform {
        // An array's name without its "[0]".
        std::string Name;
        GLenum Type;
        GLint Size;
    };
    // The active uniforms, read once after linking.
    std::vector<Uniform> _uniforms;
};

}  // namespace mm
