#include "engine/ui/UiSystem.h"

#include <stdexcept>

#include "engine/core/LogCurrentException.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace mm {

UiSystem::UiSystem(std::unique_ptr<IQuadBackend> backend) : _backend(std::move(backend)) {
    if (_backend == nullptr) {
        throw std::invalid_argument("UiSystem: the quad backend must not be null");
    }
}

void UiSystem::UpdateLayout() {
    if (_layoutsVersion != SceneObject::HierarchyVersion()) {
        _layouts.clear();
        _layoutsVersion = SceneObject::HierarchyVersion();
    }
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        canvas->UpdateRootRect();
        if (auto* rect = canvas->GetComponent<RectTransform>()) {
            _layouts.try_emplace(rect, *rect).first->second.Run();
        }
    }
}

void UiSystem::PollInput() {
    UpdateLayout();
    _events.Process();
}

void UiSystem::Render() {
    UpdateLayout();
    // Copied: a transition may enable or disable controls.
    const std::vector<Selectable*> selectables = Selectable::AllSelectables();
    for (Selectable* selectable : selectables) {
        selectable->UpdateSelectionState();
    }
    Draw();
    _backend->DrawQuads(_canvas.Batch(), Screen::Width(), Screen::Height());
}

void UiSystem::Draw() {
    _canvas.Begin(Screen::Width(), Screen::Height());
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        const Rect area = canvas->PixelRect();
        _canvas.PushClip(area);
        for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            Color tint = graphic->TintColor();
            tint.a *= CanvasGroup::CombinedAlpha(graphic->GetSceneObject());
            try {
                graphic->Draw(_canvas, tint);
            } catch (...) {
                LogCurrentException(graphic->ToString());
            }
        }
        _canvas.PopClip();
    }
}

}  // namespace mm
