#include "engine/render/Material.h"

namespace mm {

namespace {

template <class Map>
typename Map::mapped_type Lookup(const Map& map, std::string_view property,
                                 typename Map::mapped_type fallback) {
    auto found = map.find(property);
    return found != map.end() ? found->second : fallback;
}

}  // namespace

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

bool Material::HasProperty(std::string_view property) const {
    return _floats.contains(property) || _colors.contains(property) ||
           _vectors.contains(property) || _textures.contains(property);
}

}  // namespace mm
