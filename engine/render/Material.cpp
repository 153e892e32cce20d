/*
 * Builds materials from a shader object and reads their named properties. Each kind of property
 * has a map of its own, so one name can hold a float and a colour at once, and a getter looks only
 * at its own kind.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace mm {

namespace {

// The maps' std::less<> lets find take the string_view without building a std::string.
template <class Map>
typename Map::mapped_type Lookup(const Map& map, std::string_view property,
                                 typename Map::mapped_type fallback) {
    auto found = map.find(property);
    return found != map.end() ? found->second : fallback;
}

}  // namespace

Material::Material(std::shared_ptr<const mm::Shader> shader) {
    if (shader == nullptr) {
        throw std::invalid_argument("Material: the shader must not be null");
    }
    _shader = shader->Name();
    _name = shader->Name();
    // Moved last, as the two lines above still read through the pointer.
    _imageShader = std::move(shader);
}

void Material::SetTexture(const std::string& property, const RenderTexture& texture) {
    _renderTextures[property] = texture.Id();
}

// The span views the stored array; setting the property again may leave it dangling.
std::span<const Vector4> Material::GetVectorArray(std::string_view property) const {
    auto found = _vectorArrays.find(property);
    return found != _vectorArrays.end() ? std::span<const Vector4>(found->second)
                                        : std::span<const Vector4>();
}

float Material::GetFloat(std::string_view property) const {
    return Lookup(_floats, property, 0.0f);
}

Color Material::GetColor(std::string_view property) const {
    return Lookup(_colors, property, Color::clear());
}

Vector4 Material::GetVector(std::string_view property) const {
    return Lookup(_vectors, property, Vector4());
}

std::string Material::GetTexture(std::string_view property) const {
    return Lookup(_textures, property, std::string());
}

// A property set to its default, such as a float of 0, still counts as present.
bool Material::HasProperty(std::string_view property) const {
    return _floats.contains(property) || _colors.contains(property) ||
           _vectors.contains(property) || _textures.contains(property) ||
           _renderTextures.contains(property) || _vectorArrays.contains(property);
}

}  // namespace mm
