#pragma once

#include "engine/render/opengl/GlObject.h"

namespace mm {

// The GPU storage of a RenderTexture: a framebuffer with an RGBA8 colour texture and, when
// asked for, a depth buffer.
class GlRenderTarget {
public:
    // Throws std::runtime_error when the driver cannot complete the framebuffer.
    GlRenderTarget(int width, int height, bool hasDepth);

    void BindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name()); }
    GLuint Framebuffer() const { return _framebuffer.Name(); }
    GLuint ColourTexture() const { return _colour.Name(); }

private:
    GlFramebuffer _framebuffer;
    GlTexture _colour;
    GlRenderbuffer _depth;
};

}  // namespace mm
