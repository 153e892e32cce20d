#pragma once

#include "engine/render/IQuadBackend.h"

namespace mm {

// Draws nothing and keeps the last frame's quads, so headless runs and tests can read what
// would be on screen; an unseen one tells the interface not to draw at all.
class NullQuadBackend final : public IQuadBackend {
public:
    enum class Use { Read, Unseen };

    explicit NullQuadBackend(Use use = Use::Read) : _use(use) {}

    void DrawQuads(const QuadBatch& batch, int screenWidth, int screenHeight) override;
    bool IsLookedAt() const override { return _use == Use::Read; }

    const QuadBatch& LastBatch() const { return _last; }
    int LastScreenWidth() const { return _width; }
    int LastScreenHeight() const { return _height; }
    int Submissions() const { return _submissions; }

private:
    Use _use;
    QuadBatch _last;
    int _width = 0;
    int _height = 0;
    int _submissions = 0;
};

}  // namespace mm
