/*
 * Holds an image in memory and counts its changes, so that a holder of a copy can tell when it is
 * stale. Files go from LoadImage through DecodeImage, which log a failure and answer null; Load
 * turns that null into an exception for the asset store. GetPixel and SetPixel share one bounds
 * check and index calculation, and SetPixel and GrowHeight raise the version themselves.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>

#include <cstring>
#include <stdexcept>

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace mm {

// Starts at 1 and only counts up, so an id isn't used again after its texture is gone.
std::uint64_t Texture2D::s_nextId = 1;

namespace {

// Far beyond any texture of the game.
constexpr std::uintmax_t MaxImageBytes = std::uintmax_t{64} << 20;

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format), _id(s_nextId++) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Texture2D: the width and height must be positive");
    }
    // The cast comes first so that the whole product is worked out as std::size_t, not int.
    _pixels.assign(static_cast<std::size_t>(width) * height * BytesPerPixel(), 0);
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = RegularFile::Read(file, MaxImageBytes);
    } catch (const RegularFile::Refused& e) {
        Log::Error(std::string("Texture2D::LoadImage: ") + e.what(), file.string());
        return nullptr;
    }
    if (bytes.empty()) {
        Log::Error("Texture2D::LoadImage: the file is empty", file.string());
        return nullptr;
    }
    return DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                       file.string());
}

std::shared_ptr<Texture2D> Texture2D::DecodeImage(std::span<const std::uint8_t> bytes,
                                                  const std::string& name) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels makes stb_image fill in the missing ones, with opaque alpha for a
    // plain RGB file; `channels` still gets the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                             &height, &channels, 4);
    if (decoded == nullptr) {
        Log::Error(std::string("Texture2D: not a readable image: ") + stbi_failure_reason(), name);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // With height 3, file row 0 lands in row 2 and file row 2 in row 0.
    for (int row = 0; row < height; ++row) {
        // The file's top row first; ours bottom row first.
        std::memcpy(texture->_pixels.data() + rowBytes * (height - 1 - row),
                    decoded + rowBytes * row, rowBytes);
    }
    stbi_image_free(decoded);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& name, AssetStore& assets) {
    const std::string relative = "Textures/" + name + ".png";
    auto texture = LoadImage(assets.Root() / relative);
    if (texture == nullptr) {
        throw LoadError(relative, "", "", "missing or not a readable PNG");
    }
    return texture;
}

std::size_t Texture2D::IndexOf(int x, int y, const char* call) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range(std::string(call) + ": the pixel lies outside the texture");
    }
    // For (1, 2) in an Rgba8 texture 4 wide this is (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * _width + x) * BytesPerPixel();
}

Color32 Texture2D::GetPixel(int x, int y) const {
    const std::uint8_t* p = _pixels.data() + IndexOf(x, y, "Texture2D::GetPixel");
    if (_format == TextureFormat::Alpha8) {
        return {255, 255, 255, p[0]};
    }
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, const Color32& colour) {
    std::uint8_t* p = _pixels.data() + IndexOf(x, y, "Texture2D::SetPixel");
    if (_format == TextureFormat::Alpha8) {
        p[0] = colour.a;
    } else {
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
        p[3] = colour.a;
    }
    MarkChanged();
}

void Texture2D::GrowHeight(int height) {
    if (height < _height) {
        throw std::invalid_argument("Texture2D::GrowHeight: a texture only grows");
    }
    _height = height;
    // Bytes added at the end are rows at the top, since the width stays and the bottom row comes
    // first; no old pixel changes its index.
    _pixels.resize(static_cast<std::size_t>(_width) * _height * BytesPerPixel(), 0);
    MarkChanged();
}

}  // namespace mm
