#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/render/TextureFormat.h"

namespace mm {

class AssetStore;

// Pixels on the CPU side; backends upload them and upload again when the version changes. Rows
// are stored bottom row first, so pixel (0, 0) and uv (0, 0) are the bottom-left corner, as GL
// expects them.
class Texture2D {
public:
    // Cleared to transparent black. Throws std::invalid_argument for a size that is not positive.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // A PNG (or any image stb_image reads) as Rgba8. A missing or broken file is logged and
    // answered with null.
    [[nodiscard]] static std::shared_ptr<Texture2D> LoadImage(const std::filesystem::path& file);
    [[nodiscard]] static std::shared_ptr<Texture2D> DecodeImage(std::span<const std::uint8_t> bytes,
                                                                const std::string& name);
    // The loader for AssetStore::AddLoader<Texture2D>: "Textures/<name>.png". A missing or
    // broken file throws a LoadError naming it.
    static std::shared_ptr<Texture2D> Load(const std::string& name, AssetStore& assets);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == TextureFormat::Rgba8 ? 4 : 1; }

    // Alpha8 reads as white with the stored alpha. Throws std::out_of_range outside the texture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color32& colour);

    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    // Writes to the pixels must be followed by MarkChanged().
    std::span<std::uint8_t> MutablePixels() { return _pixels; }
    // Adds rows at the top; the existing pixels keep their coordinates.
    void GrowHeight(int height);

    // Unique among the textures of the process: the key of a backend's uploaded copy.
    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

private:
    std::size_t IndexOf(int x, int y, const char* call) const;

    static std::uint64_t s_nextId;

    int _width;
    int _height;
    TextureFormat _format;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _id;
    std::uint64_t _version = 1;
};

}  // namespace mm
