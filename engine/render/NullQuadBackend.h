#pragma once

#include "engine/render/IQuadBackend.h"

namespace mm {

// Draws nothing and keeps the last frame's quads, so headless runs and tests can read what
// would be on screen.
class NullQuadBackend final : public IQuadBackend {
public:
    void DrawQuads(const QuadBatch& batch, int screenWidth, int screenHeight) override;

    const QuadBatch& LastBatch() const { return _last; }
    int LastScreenWidth() const { return _width; }
    int LastScreenHeight() const { return _height; }
    int Submissions() const { return _submissions; }

private:
    QuadBatch _last;
    int _width = 0;
    int _height = 0;
    int _submissions = 0;
};

}  // namespace mm
