#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/loop/EngineSystem.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/IQuadBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutPlan.h"

namespace mm {

class Canvas;

// The interface in the frame: after input is read it lays the canvases out and delivers the
// pointer and key events; in the render phase it lays them out again, shows every selectable's
// state and draws the canvases, bottom first, as screen-space quads over the 3D scene (unless
// nobody looks at the backend). Add it
// after the input system and the 3D render system, and before the immediate-mode GUI so that
// debug overlays stay on top.
class UiSystem final : public EngineSystem {
public:
    explicit UiSystem(std::unique_ptr<IQuadBackend> backend);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void PollInput() override;
    void Render() override;

    // Root canvases sized for the screen and their layout groups and fitters run; nothing when
    // the last pass changed nothing and nothing has changed since.
    void UpdateLayout();
    // The quads of the last frame.
    const Canvas2D& Drawing() const { return _canvas; }
    EventSystem& Events() { return _events; }
    IQuadBackend& Backend() { return *_backend; }

private:
    // What a settled layout holds for: no input or canvas screen changed since (and the plans
    // are the same).
    struct LayoutState {
        std::uint64_t Inputs = 0;
        std::vector<std::pair<const Canvas*, Rect>> Screens;

        bool operator==(const LayoutState&) const = default;
    };

    static LayoutState CurrentLayoutState(const std::vector<Canvas*>& roots);
    void RefreshPlans(const std::vector<Canvas*>& roots);
    void Draw();

    std::unique_ptr<IQuadBackend> _backend;
    Canvas2D _canvas;
    EventSystem _events;
    // The layout plans of the root canvases, made again once the hierarchy has changed (mostly
    // elsewhere: coins and boxes come and go).
    std::unordered_map<const RectTransform*, LayoutPlan> _layouts;
    std::uint64_t _layoutsVersion = 0;
    std::optional<LayoutState> _settled;
};

}  // namespace mm
