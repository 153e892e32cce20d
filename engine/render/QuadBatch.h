#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Quad2D.h"
#include "engine/render/QuadRun.h"

namespace mm {

// The screen-space quads of one frame in drawing order, grouped into runs of one texture and
// clip. Quads entirely outside their clip are dropped.
class QuadBatch {
public:
    void Add(const Quad2D& quad, const std::shared_ptr<const Texture2D>& texture,
             const std::optional<Rect>& clip);
    void Clear();

    const std::vector<Quad2D>& Quads() const { return _quads; }
    const std::vector<QuadRun>& Runs() const { return _runs; }
    bool Empty() const { return _quads.empty(); }

private:
    std::vector<Quad2D> _quads;
    std::vector<QuadRun> _runs;
};

}  // namespace mm
