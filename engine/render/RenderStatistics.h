#pragma once

namespace mm {

// What one frame drew.
struct RenderStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
    // Renderers drawn and left out by culling, summed over the cameras.
    int VisibleRenderers = 0;
    int CulledRenderers = 0;
    int Particles = 0;
    int Cameras = 0;
};

}  // namespace mm
