/*
 * Makes a window's OpenGL context, falling back from desktop GL to ES, and clears or reads back
 * the window's own framebuffer. SDL makes a new context current on the calling thread, which the
 * swap interval and later GL calls depend on. The kind obtained is kept in a flag, because reading
 * back takes one more step on desktop GL.
 */
#include "engine/window/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace mm {

namespace {

// SDL reads these attributes when it creates a context, so they come first; a second call replaces
// the profile and version of the first.
SDL_GLContext MakeContext(SDL_Window* window, int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    return SDL_GL_CreateContext(window);
}

}  // namespace

GlContext::GlContext(SDL_Window* window) {
    _context = MakeContext(window, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
    if (_context == nullptr) {
        Log::Warning(std::string("GlContext: no OpenGL 3.3 core context, trying OpenGL ES 3.0: ") +
                     SDL_GetError());
        _context = MakeContext(window, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
        _es = true;
    }
    if (_context == nullptr) {
        throw std::runtime_error(std::string("GlContext: no OpenGL context: ") + SDL_GetError());
    }
    // A refusal is only logged: the context works without vsync, but swaps then don't wait for the
    // display.
    if (SDL_GL_SetSwapInterval(1) != 0) {
        Log::Warning(std::string("GlContext: no vsync: ") + SDL_GetError());
    }
}

GlContext::~GlContext() {
    SDL_GL_DeleteContext(_context);
}

std::string GlContext::Version() const {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return text == nullptr ? std::string() : std::string(text);
}

void GlContext::Clear(const Color& colour, int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// GL's rows start at the bottom; images start at the top.
Rgba8Image GlContext::ReadBackBuffer(int width, int height) const {
    Rgba8Image image{width, height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (!_es) {
        glReadBuffer(GL_BACK);
    }
    // Packs rows without padding, as the buffer is sized; an alignment of 8 with an odd width
    // would write past its end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps rows from both ends inwards: with height 5, rows 0 and 4, then 1 and 3, while row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(image.Pixels.begin() + y * row, image.Pixels.begin() + (y + 1) * row,
                         image.Pixels.begin() + (height - 1 - y) * row);
    }
    return image;
}

}  // namespace mm
