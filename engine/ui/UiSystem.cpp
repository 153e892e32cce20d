#include "engine/ui/UiSystem.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/LogCurrentException.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace mm {

UiSystem::UiSystem(std::unique_ptr<IQuadBackend> backend) : _backend(std::move(backend)) {
    if (_backend == nullptr) {
        throw std::invalid_argument("UiSystem: the quad backend must not be null");
    }
}

UiSystem::LayoutState UiSystem::CurrentLayoutState(const std::vector<Canvas*>& roots) {
    LayoutState state{LayoutInputs::Version(), {}};
    state.Screens.reserve(roots.size());
    for (const Canvas* canvas : roots) {
        state.Screens.emplace_back(canvas, canvas->PixelRect());
    }
    return state;
}

// Layout is a function of its inputs, so a pass that changed none of them would change nothing
// the next time either.
void UiSystem::UpdateLayout() {
    const std::vector<Canvas*> roots = Canvas::RootCanvasesInDrawOrder();
    if (_layoutsVersion != SceneObject::HierarchyVersion()) {
        RefreshPlans(roots);
    }
    LayoutState before = CurrentLayoutState(roots);
    if (_settled == before) {
        return;
    }
    for (Canvas* canvas : roots) {
        canvas->UpdateRootRect();
        if (auto* rect = canvas->GetComponent<RectTransform>()) {
            _layouts.try_emplace(rect, *rect).first->second.Run();
        }
    }
    if (LayoutInputs::Version() == before.Inputs) {
        _settled = std::move(before);
    } else {
        _settled.reset();
    }
}

// A new layout component may take the address of one destroyed since the last plans, so
// making one counts as a change of the inputs (LayoutInputs); equal plans then mean that the
// interface's hierarchy is as it was.
void UiSystem::RefreshPlans(const std::vector<Canvas*>& roots) {
    std::unordered_map<const RectTransform*, LayoutPlan> plans;
    for (const Canvas* canvas : roots) {
        if (auto* rect = canvas->GetComponent<RectTransform>()) {
            plans.try_emplace(rect, *rect);
        }
    }
    if (plans != _layouts) {
        _settled.reset();
    }
    _layouts = std::move(plans);
    _layoutsVersion = SceneObject::HierarchyVersion();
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
    if (_backend->IsLookedAt()) {
        Draw();
        _backend->DrawQuads(_canvas.Batch(), Screen::Width(), Screen::Height());
    }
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
