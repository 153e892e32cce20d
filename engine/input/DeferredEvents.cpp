/*
 * Tells whether an event from the same finger or key is already held, and hands the held events
 * over as one batch.
 */
#include "engine/input/DeferredEvents.h"

#include <algorithm>

namespace mm {

namespace {

bool SameSource(const InputEvent& a, const InputEvent& b) {
    if (a.IsPointer() != b.IsPointer()) {
        return false;
    }
    return a.IsPointer() ? a.Finger == b.Finger : a.KeyCode == b.KeyCode;
}

}  // namespace

bool DeferredEvents::Holds(const InputEvent& event) const {
    return std::any_of(_events.begin(), _events.end(),
                       [&event](const InputEvent& held) { return SameSource(held, event); });
}

std::vector<InputEvent> DeferredEvents::Take() {
    std::vector<InputEvent> taken;
    // The swap leaves _events empty, so a later Take does not return the same events again.
    taken.swap(_events);
    return taken;
}

}  // namespace mm
