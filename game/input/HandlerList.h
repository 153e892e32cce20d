#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm::game {

// The handlers a listener notifies, in the order they were added. Handlers are components of a
// scene; each is kept with a Ref to its component, so one that is destroyed drops out.
template <class Handler>
class HandlerList {
public:
    struct Entry {
        Ref<Component> Owner;
        Handler* Value = nullptr;
    };

    // Appends `handler`, also when it is there already. Throws std::logic_error for a handler
    // that is not a component.
    void Add(Handler& handler) { _entries.push_back(EntryOf(handler)); }
    // Appends `handler` unless it is there.
    void AddOnce(Handler& handler) {
        if (!Contains(handler)) {
            Add(handler);
        }
    }
    // Removes the first occurrence.
    void Remove(Handler& handler) {
        const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
            return entry.Value == &handler;
        });
        if (found != _entries.end()) {
            _entries.erase(found);
        }
    }
    void Clear() { _entries.clear(); }

    bool Contains(const Handler& handler) const {
        return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
            return entry.Owner && entry.Value == &handler;
        });
    }
    // The handlers whose components are alive.
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(_entries.begin(), _entries.end(),
                          [](const Entry& entry) { return bool(entry.Owner); }));
    }

    const std::vector<Entry>& Entries() const { return _entries; }

    // Calls `call(handler)` on each live handler of `entries`, in order.
    template <class Call>
    static void ForEachLive(const std::vector<Entry>& entries, Call call) {
        for (const Entry& entry : entries) {
            if (entry.Owner) {
                call(*entry.Value);
            }
        }
    }

private:
    static Entry EntryOf(Handler& handler) {
        auto* owner = dynamic_cast<Component*>(&handler);
        if (owner == nullptr) {
            throw std::logic_error("a handler of an input or device listener must be a component");
        }
        return {Ref<Component>(owner), &handler};
    }

    std::vector<Entry> _entries;
};

}  // namespace mm::game
