/*
 * Allocates the colour and optional depth textures of a render target and attaches them to one
 * framebuffer. All the work is in the constructor, which either ends with a complete framebuffer
 * or throws. It leaves framebuffer 0 bound, so a caller has to bind its drawing target afterwards.
 */
#include "engine/render/opengl/GlRenderTarget.h"

#include <stdexcept>
#include <string>

namespace mm {

GlRenderTarget::GlRenderTarget(int width, int height, bool hasDepth, bool halfFloat)
    : _framebuffer(GlFramebuffer::Create()), _colour(GlTexture::Create()) {
    glBindTexture(GL_TEXTURE_2D, _colour.Name());
    // The null pointer reserves storage without filling it, so the contents are undefined until
    // something is cleared or drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, halfFloat ? GL_RGBA16F : GL_RGBA8, width, height, 0, GL_RGBA,
                 halfFloat ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Keeps samples just past an edge, as in a blur, from wrapping to the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour.Name(), 0);
    if (hasDepth) {
        _depth = GlTexture::Create();
        glBindTexture(GL_TEXTURE_2D, _depth.Name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Depth is read as it is, never blended between texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Name(),
                               0);
    }
    // Read before unbinding, since the check applies to the framebuffer that is bound.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("GlRenderTarget: the framebuffer is incomplete (status " +
                                 std::to_string(status) + ")");
    }
}

}  // namespace mm
