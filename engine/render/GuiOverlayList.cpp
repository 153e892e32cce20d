/*
 * Keeps callbacks in order of adding and lets them change the list while it runs. _running counts
 * the runs in progress: during one, Remove only marks an entry, and the outermost run erases
 * marked entries when it ends.
 */
#include "engine/render/GuiOverlayList.h"

#include <algorithm>

#include "engine/core/LogCurrentException.h"

namespace mm {

std::uint64_t GuiOverlayList::Add(std::function<void()> onGui) {
    // Ids start at 1 and are not reused, so a stale id matches nothing.
    const std::uint64_t id = _nextId++;
    _entries.push_back({id, std::move(onGui)});
    return id;
}

void GuiOverlayList::Remove(std::uint64_t id) {
    for (Entry& entry : _entries) {
        if (entry.Id == id) {
            entry.Removed = true;
        }
    }
    if (_running == 0) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.Removed; });
    }
}

void GuiOverlayList::RunAll() {
    ++_running;
    // Fixed before the loop, so entries added by a callback wait for a later run.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_entries[i].Removed) {
            // A copy: the callback may add overlays, which can move the list.
            const std::function<void()> onGui = _entries[i].OnGui;
            try {
                onGui();
            } catch (...) {
                LogCurrentException("an overlay of the immediate-mode GUI");
            }
        }
    }
    --_running;
    if (_running == 0) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.Removed; });
    }
}

bool GuiOverlayList::Empty() const {
    return std::none_of(_entries.begin(), _entries.end(),
                        [](const Entry& entry) { return !entry.Removed; });
}

}  // namespace mm
