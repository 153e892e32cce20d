#pragma once

#include "engine/render/opengl/GlObject.h"

namespace mm {

// The GPU storage of a RenderTexture: a framebuffer with an RGBA8 (or, with `halfFloat`,
// RGBA16F) colour texture and, when asked for, a 24-bit depth texture that image effects can
// read.
class GlRenderTarget {
public:
    // Throws std::runtime_error when the driver cannot complete the framebuffer.
    GlRenderTarget(int width, int height, bool hasDepth, bool halfFloat);

    void BindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name()); }
    GLuint Framebuffer() const { return _framebuffer.Name(); }
    GLuint ColourTexture() const { return _colour.Name(); }
    // 0 without a depth buffer.
    GLuint DepthTexture() const { return _depth ? _depth.Name() : 0; }

private:
    GlFramebuffer _framebuffer;
    GlTexture _colour;
    GlTexture _depth;
};

}  // namespace mm
