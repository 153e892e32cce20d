#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"

namespace mm {

class RenderTexture;
class Shader;

// A shader by name with its properties: the main colour, textures by property name ("_MainTex"
// → texture asset name, or a render texture), and named float, colour, vector and vector-array
// properties. Renderers share one material until a component asks for its own copy. Image
// effects make theirs from a Shader asset, whose name becomes the shader's name.
class Material {
public:
    explicit Material(std::string shader = "Standard") : _shader(std::move(shader)) {}
    // Throws std::invalid_argument for a null shader.
    explicit Material(std::shared_ptr<const mm::Shader> shader);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }
    // The image-effect shader the material was made from; null for the scene's shaders.
    const std::shared_ptr<const mm::Shader>& ImageShader() const { return _imageShader; }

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
    // Keeps the texture's id only: once the texture is gone the property reads as a texture
    // with nothing drawn in it.
    void SetTexture(const std::string& property, const RenderTexture& texture);
    // Render textures by property name, as their ids.
    const std::map<std::string, std::uint64_t, std::less<>>& RenderTextures() const {
        return _renderTextures;
    }
    std::span<const Vector4> GetVectorArray(std::string_view property) const;
    void SetVectorArray(const std::string& property, std::span<const Vector4> values) {
        _vectorArrays[property].assign(values.begin(), values.end());
    }
    bool HasProperty(std::string_view property) const;

private:
    std::string _name;
    std::string _shader;
    std::shared_ptr<const mm::Shader> _imageShader;
    Color _color = Color::white();
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, Vector4, std::less<>> _vectors;
    std::map<std::string, std::string, std::less<>> _textures;
    std::map<std::string, std::uint64_t, std::less<>> _renderTextures;
    std::map<std::string, std::vector<Vector4>, std::less<>> _vectorArrays;
};

}  // namespace mm
