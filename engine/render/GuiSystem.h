#pragma once

#include <functional>
#include <memory>

#include "engine/loop/EngineSystem.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/GuiContext.h"
#include "engine/render/GuiOverlayHandle.h"
#include "engine/render/IQuadBackend.h"

namespace mm {

class Font;
class GuiOverlayList;

// Screen-space drawing after the 3D scene: each frame's render phase runs the drawers and the
// immediate-mode overlays (touches and screen size from the Input and Screen facades) and hands the
// canvas to the quad backend. Add it to the engine after the 3D render system.
class GuiSystem final : public EngineSystem {
public:
    // Null fonts draw no text (the font search has logged why).
    GuiSystem(std::unique_ptr<IQuadBackend> backend, std::shared_ptr<Font> regular,
              std::shared_ptr<Font> bold);
    // With the default interface fonts.
    explicit GuiSystem(std::unique_ptr<IQuadBackend> backend);
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    // The callback runs in both passes of every frame until the handle goes.
    GuiOverlayHandle AddOverlay(std::function<void()> onGui);
    // Draws into the canvas once per frame, under the overlays, until the handle goes: the
    // interface toolkit's way onto the screen.
    GuiOverlayHandle AddDrawer(std::function<void(Canvas2D&)> draw);

    void Render() override;

    GuiContext& Context() { return _context; }
    const Canvas2D& Canvas() const { return _canvas; }
    IQuadBackend& Backend() { return *_backend; }

private:
    std::unique_ptr<IQuadBackend> _backend;
    Canvas2D _canvas;
    GuiContext _context;
    std::shared_ptr<GuiOverlayList> _drawers;
    std::shared_ptr<GuiOverlayList> _overlays;
};

}  // namespace mm
