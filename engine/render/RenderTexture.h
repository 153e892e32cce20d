#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/RenderTextureFormat.h"

namespace mm {

// A picture that cameras and image effects draw into: RGBA colour of 8 bits or half floats a
// channel, with or without a depth buffer. The CPU side only describes it; a backend makes the
// GPU storage on first use and frees it when the texture is gone.
class RenderTexture {
public:
    // Sizes below 1 are a programmer's mistake (std::invalid_argument).
    RenderTexture(int width, int height, bool hasDepth = true,
                  RenderTextureFormat format = RenderTextureFormat::Rgba8);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool HasDepth() const { return _hasDepth; }
    RenderTextureFormat Format() const { return _format; }
    // Unique for the process, never reused: backends key their storage by it.
    std::uint64_t Id() const { return _id; }

    // A texture of this size and kind from the pool of released ones, or a new one. Hand it
    // back with ReleaseTemporary once the frame's effects are done with it.
    [[nodiscard]] static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, bool hasDepth = false,
        RenderTextureFormat format = RenderTextureFormat::Rgba8);
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);
    static int PooledCount();

    // Raised with a texture's id as it is destroyed: backends free its storage.
    static Event<std::uint64_t>& OnDestroyed();

private:
    static std::uint64_t s_nextId;

    int _width;
    int _height;
    bool _hasDepth;
    RenderTextureFormat _format;
    std::uint64_t _id;
};

}  // namespace mm
