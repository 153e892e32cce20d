#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "game/helpers/ArgumentMissingError.h"
#include "game/presentation/Page.h"

namespace mm::game {

// Holds the current page of T (a Page). Until something is made current, the current page is
// First.
template <class T>
class PageController : public Component {
public:
    // The page that is current when nothing else has been made current; a setting of the scene.
    Ref<T> First;

    // Reading it with none current makes First current.
    T* Current() {
        if (!_current) {
            _current = First;
        }
        return _current.Get();
    }
    void SetCurrent(T* page) { _current = Ref<T>(page); }

    // In one step: makes `current` current when given, and opens the current page with
    // animation when it is active and enabled. Fails with an ArgumentMissingError naming
    // "Current" when there is no current page.
    virtual FrameTask Activate(T* current) {
        return ActivatePage(Ref<PageController>(this), Ref<T>(current));
    }

    // Closes the current page and opens `next` at once, without waiting; nothing when `next`
    // is current already or not active and enabled. Throws ArgumentMissingError naming "next"
    // without one.
    virtual void Change(T* next) {
        if (next == nullptr) {
            throw ArgumentMissingError("next");
        }
        if (next == Current() || !next->IsActiveAndEnabled()) {
            return;
        }
        if (T* current = Current()) {
            current->Close(true);
        }
        SetCurrent(next);
        next->Open(true);
    }

protected:
    Ref<T> _current;

private:
    static FrameTask ActivatePage(Ref<PageController> controller, Ref<T> current) {
        if (!controller) {
            co_return;
        }
        if (current) {
            controller->SetCurrent(current.Get());
        }
        T* page = controller->Current();
        if (page == nullptr) {
            throw ArgumentMissingError("Current");
        }
        if (page->IsActiveAndEnabled()) {
            page->Open(true);
        }
    }
};

}  // namespace mm::game
