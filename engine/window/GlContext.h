#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/window/Rgba8Image.h"

struct SDL_Window;

namespace mm {

// The OpenGL context of a window: 3.3 core, or OpenGL ES 3.0 where that is what the device
// has, with vsync when the driver allows it. GL calls are valid while it exists, on the thread
// that made it. The window must outlive it.
class GlContext {
public:
    // Throws std::runtime_error with SDL's reason when neither kind can be made.
    explicit GlContext(SDL_Window* window);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    bool IsEs() const { return _es; }
    // The driver's version text ("4.5 (Core Profile) Mesa 22.3.6", "OpenGL ES 3.0 ...").
    std::string Version() const;

    void Clear(const Color& colour, int width, int height) const;
    // The back buffer as it will be shown: read it before swapping.
    Rgba8Image ReadBackBuffer(int width, int height) const;

private:
    void* _context = nullptr;
    bool _es = false;
};

}  // namespace mm
