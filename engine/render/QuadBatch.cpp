/*
 * Appends quads in drawing order, opening a new run when the texture or clip differs from the last
 * run's, so textures A, B, A give three runs.
 */
#include "engine/render/QuadBatch.h"

namespace mm {

void QuadBatch::Add(const Quad2D& quad, const std::shared_ptr<const Texture2D>& texture,
                    const std::optional<Rect>& clip) {
    if (clip && !clip->Overlaps(quad.Position)) {
        return;
    }
    if (_runs.empty() || _runs.back().Texture != texture || _runs.back().Clip != clip) {
        _runs.push_back({texture, clip, static_cast<int>(_quads.size()), 0});
    }
    _quads.push_back(quad);
    ++_runs.back().Count;
}

void QuadBatch::Clear() {
    _quads.clear();
    _runs.clear();
}

}  // namespace mm
