/*
 * Follows a single touch from frame to frame and reports it as a swipe to the handlers that
 * claimed it when it began. Update is a small state machine: without a start point it looks for a
 * claimed touch, with one it reports progress until the number of touches is no longer one. The
 * claiming handlers are copied into their own list, so changes to the registered handlers affect
 * only later swipes. Each entry pairs the handler with a Ref to its component, which is tested
 * before the handler is called.
 */
#include "game/input/SwipeListener.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

using Entry = SwipeListener::SwipeHandlers::Entry;

// The owner is tested right before each call, so a handler destroyed during the swipe, even by an
// earlier handler's callback, is skipped.
template <class Call>
void ForEachLive(const std::vector<Entry>& handlers, Call call) {
    for (const Entry& entry : handlers) {
        if (entry.Owner) {
            call(*entry.Handler);
        }
    }
}

}  // namespace

void SwipeListener::SwipeHandlers::Add(ISwipeHandler& handler) {
    // The interface has no component base, so the cast looks for one in the object itself. Without
    // a component there would be no Ref to tell when the handler is gone.
    auto* owner = dynamic_cast<Component*>(&handler);
    if (owner == nullptr) {
        throw std::logic_error(
            "SwipeListener.AddSwipeHandler: a swipe handler must be a component");
    }
    // Contains counts live entries only, so a new component at the address of a destroyed one is
    // still added.
    if (!Contains(handler)) {
        _entries.push_back({Ref<Component>(owner), &handler});
    }
}

void SwipeListener::SwipeHandlers::Remove(ISwipeHandler& handler) {
    // Compares addresses without testing the owner, so an entry whose component is gone can be
    // removed too.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.Handler == &handler; });
}

bool SwipeListener::SwipeHandlers::Contains(const ISwipeHandler& handler) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.Owner && entry.Handler == &handler;
    });
}

std::vector<Entry> SwipeListener::SwipeHandlers::GetHits(const Touch& touch) const {
    std::vector<Entry> hits;
    for (const Entry& entry : _entries) {
        if (entry.Owner && entry.Handler->IsHit(touch)) {
            hits.push_back(entry);
        }
    }
    return hits;
}

void SwipeListener::SwipeHandlers::InvokeOnSwipeStart(const std::vector<Entry>& handlers,
                                                      Vector2 start) {
    ForEachLive(handlers, [&](ISwipeHandler& handler) { handler.OnSwipeStart(start); });
}

void SwipeListener::SwipeHandlers::InvokeOnSwipe(const std::vector<Entry>& handlers,
                                                 Vector2 direction) {
    ForEachLive(handlers, [&](ISwipeHandler& handler) { handler.OnSwipe(direction); });
}

void SwipeListener::SwipeHandlers::InvokeOnSwipeEnd(const std::vector<Entry>& handlers,
                                                    Vector2 end) {
    ForEachLive(handlers, [&](ISwipeHandler& handler) { handler.OnSwipeEnd(end); });
}

void SwipeListener::AddSwipeHandler(ISwipeHandler& handler) {
    Instance()._handlers.Add(handler);
}

void SwipeListener::RemoveSwipeHandler(ISwipeHandler& handler) {
    Instance()._handlers.Remove(handler);
}

// Without a listener there is nothing to remove; one made here would outlive the scene and
// stand in for the next scene's own.
void SwipeListener::RemoveAllHandlers() {
    if (SwipeListener* listener = Existing()) {
        listener->_handlers.Clear();
    }
}

void SwipeListener::ScanForHandlers(const Scene& scene) {
    for (ISwipeHandler* handler :
         ComponentHelper::GetComponentsInScene<ISwipeHandler>(scene, true)) {
        AddSwipeHandler(*handler);
    }
}

void SwipeListener::Update() {
    // The optional start point doubles as the flag for a swipe in progress.
    if (!_start) {
        if (Input::TouchCount() != 1) {
            return;
        }
        // The touch's phase is not checked, so an unclaimed touch is offered again every frame.
        // The finger left over from a pinch can likewise begin a swipe, starting from where it is
        // at that moment.
        _hitHandlers = _handlers.GetHits(Input::GetTouch(0));
        if (_hitHandlers.empty()) {
            return;
        }
        _start = Input::GetTouch(0).Position;
        SwipeHandlers::InvokeOnSwipeStart(_hitHandlers, *_start);
    } else if (Input::TouchCount() != 1) {
        // The touch may already be gone, so the end is the position stored in the last frame with
        // one touch. A new swipe can begin in the next frame at the earliest.
        SwipeHandlers::InvokeOnSwipeEnd(_hitHandlers, _end);
        _start.reset();
        return;
    }
    // Also reached in the frame that starts a swipe, so the start report is followed at once by a
    // progress report of zero displacement.
    _end = Input::GetTouch(0).Position;
    SwipeHandlers::InvokeOnSwipe(_hitHandlers, _end - *_start);
}

}  // namespace mm::game
