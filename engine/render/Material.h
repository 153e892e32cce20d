#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"

namespace mm {

// A shader by name with its properties: the main colour, textures by property name ("_MainTex"
// → texture asset name) and named float, colour and vector properties. Renderers share one
// material until a component asks for its own copy.
class Material {
public:
    explicit Material(std::string shader = "Standard") : _shader(std::move(shader)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    // Unset properties read as the defaults: 0, clear, zero, no texture.
    float GetFloat(std::string_view property) const;
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    Color GetColor(std::string_view property) const;
    void SetColor(const std::string& property, const Color& value) { _colors[property] = value; }
    Vector4 GetVector(std::string_view property) const;
    void SetVector(const std::string& property, const Vector4& value) {
        _vectors[property] = value;
    }
    std::string GetTexture(std::string_view property) const;
    void SetTexture(const std::string& property, std::string texture) {
        _textures[property] = std::move(texture);
    }
    bool HasProperty(std::string_view property) const;

private:
    std::string _name;
    std::string _shader;
    Color _color = Color::white();
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, Vector4, std::less<>> _vectors;
    std::map<std::string, std::string, std::less<>> _textures;
};

}  // namespace mm
