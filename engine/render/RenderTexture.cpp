/*
 * Gives textures their ids and keeps released ones for reuse. GetTemporary takes a match out of
 * one process-wide list or builds a new texture; ReleaseTemporary appends to that list, so its
 * front was released longest ago. A pooled texture keeps its id, and OnDestroyed is raised when
 * the last shared owner lets go, not on release. The list has no lock, so callers must stay on one
 * thread.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace mm {

namespace {

// Effects take and release the same few sizes every frame; more than this many idle textures
// means sizes changed (a resized window), and the old ones are not worth keeping.
constexpr std::size_t MaxPooled = 16;

std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}

}  // namespace

std::uint64_t RenderTexture::s_nextId = 1;

RenderTexture::RenderTexture(int width, int height, bool hasDepth, RenderTextureFormat format)
    : _width(width), _height(height), _hasDepth(hasDepth), _format(format), _id(s_nextId++) {
    // The id is already taken here; a throw leaves no object, so the destructor does not run and
    // OnDestroyed is not raised for it.
    if (width < 1 || height < 1) {
        throw std::invalid_argument("RenderTexture: width and height must be at least 1");
    }
}

RenderTexture::~RenderTexture() {
    OnDestroyed().Invoke(_id);
}

Event<std::uint64_t>& RenderTexture::OnDestroyed() {
    static Event<std::uint64_t> event;
    return event;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, bool hasDepth,
                                                           RenderTextureFormat format) {
    auto& pool = Pool();
    auto found = std::find_if(pool.begin(), pool.end(), [&](const auto& texture) {
        return texture->Width() == width && texture->Height() == height &&
               texture->HasDepth() == hasDepth && texture->Format() == format;
    });
    if (found == pool.end()) {
        return std::make_shared<RenderTexture>(width, height, hasDepth, format);
    }
    auto texture = std::move(*found);
    // The slot holds a moved-from null by now and must go before the next search, which
    // dereferences the entries.
    pool.erase(found);
    return texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (texture == nullptr) {
        return;
    }
    auto& pool = Pool();
    // With 16 idle textures the front one makes room, so the list does not grow past 16.
    if (pool.size() == MaxPooled) {
        pool.erase(pool.begin());
    }
    pool.push_back(std::move(texture));
}

int RenderTexture::PooledCount() {
    return static_cast<int>(Pool().size());
}

}  // namespace mm
