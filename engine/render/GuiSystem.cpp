/*
 * Gathers one frame's screen-space quads and hands them to the backend. Render begins the canvas
 * at the current screen size, runs the drawers, then the overlays through the GUI context, which
 * is built over the same canvas. Drawers and overlays live in two shared lists, and each returned
 * handle refers to the list its callback went into.
 */
#include "engine/render/GuiSystem.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/GuiOverlayList.h"

namespace mm {

GuiSystem::GuiSystem(std::unique_ptr<IQuadBackend> backend, std::shared_ptr<Font> regular,
                     std::shared_ptr<Font> bold)
    : _backend(std::move(backend)),
      _context(_canvas, std::move(regular), std::move(bold)),
      _drawers(std::make_shared<GuiOverlayList>()),
      _overlays(std::make_shared<GuiOverlayList>()) {
    if (_backend == nullptr) {
        throw std::invalid_argument("GuiSystem: the quad backend must not be null");
    }
}

GuiSystem::GuiSystem(std::unique_ptr<IQuadBackend> backend)
    : GuiSystem(std::move(backend), Font::LoadDefault(FontWeight::Regular),
                Font::LoadDefault(FontWeight::Bold)) {}

GuiOverlayHandle GuiSystem::AddOverlay(std::function<void()> onGui) {
    if (!onGui) {
        throw std::invalid_argument("GuiSystem::AddOverlay: the callback must not be empty");
    }
    return {_overlays, _overlays->Add(std::move(onGui))};
}

GuiOverlayHandle GuiSystem::AddDrawer(std::function<void(Canvas2D&)> draw) {
    if (!draw) {
        throw std::invalid_argument("GuiSystem::AddDrawer: the callback must not be empty");
    }
    // The wrapper captures `this` to reach the canvas, so it may run only while this system lives.
    return {_drawers, _drawers->Add([this, draw = std::move(draw)] { draw(_canvas); })};
}

void GuiSystem::Render() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    _canvas.Begin(width, height);
    _drawers->RunAll();
    // Overlays follow the drawers, so that their quads come later in the batch.
    if (!_overlays->Empty()) {
        _context.RunFrame(*_overlays, width, height, Input::Touches());
    }
    _backend->DrawQuads(_canvas.Batch(), width, height);
}

}  // namespace mm
