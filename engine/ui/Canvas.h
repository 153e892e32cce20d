#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {

class Camera;
class Graphic;
class RectTransform;

// The root of an interface tree. A root canvas (one without an enabled canvas above it) covers
// the whole screen as an overlay, or the pixel rectangle of its camera; its rectangle is sized
// in interface units (screen pixels ÷ ScaleFactor) and its transform maps those units to screen
// pixels, so below it world positions are pixels from the bottom-left of the screen. Root
// canvases draw in order of SortingOrder, camera canvases (by camera depth) under overlays.
// A canvas below another draws as part of it.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    Canvas();

    RenderMode GetRenderMode() const { return _mode; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // The camera of a camera canvas; without one it is drawn as an overlay.
    Camera* WorldCamera() const { return _camera.Get(); }
    void SetWorldCamera(Camera* camera);

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // Screen pixels per interface unit, the scaler's on the root canvas (1 without one).
    float ScaleFactor() const;
    // The screen rectangle a root canvas covers, in pixels.
    Rect PixelRect() const;
    // The camera whose view the canvas is drawn in; null for an overlay.
    Camera* EventCamera() const;

    // The active graphics below the canvas in drawing order: the tree in pre-order, later ones
    // on top.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Sizes and places a root canvas's rectangle for the current screen; nothing for a nested
    // one. The interface system calls it every frame before layout, events and drawing.
    void UpdateRootRect();

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();
    // Root canvases in drawing order, bottom first.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform& Rectangle() const;

    RenderMode _mode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    Ref<Camera> _camera;
    std::uint64_t _enableOrder = 0;
};

}  // namespace mm
