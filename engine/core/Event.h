#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/ListenerId.h"

namespace mm {

// Listeners called in the order they were added. Events are raised every frame, so Invoke does
// not allocate. Listeners may add and remove listeners (themselves included) and raise the same
// event again: a listener added during an Invoke waits for the next one, a removed listener is
// not called again, even by the Invoke that is running. A listener's exception reaches the
// caller of Invoke and leaves the event usable. Use an event from one thread only.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    ListenerId AddListener(Listener listener) {
        if (!listener) {
            throw std::invalid_argument("Event::AddListener: the listener must not be empty");
        }
        const ListenerId id = ListenerId::Next();
        _entries.push_back(std::make_unique<Entry>(id, std::move(listener)));
        ++_count;
        return id;
    }

    // False when the id names no listener of this event (or one already removed).
    bool RemoveListener(ListenerId id) {
        for (const auto& entry : _entries) {
            if (entry->id == id && !entry->removed) {
                Retire(*entry);
                Compact();
                return true;
            }
        }
        return false;
    }

    // Whether `id` names a listener of this event that has not been removed.
    bool HasListener(ListenerId id) const {
        for (const auto& entry : _entries) {
            if (entry->id == id && !entry->removed) {
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (const auto& entry : _entries) {
            if (!entry->removed) {
                Retire(*entry);
            }
        }
        Compact();
    }

    void Invoke(Args... args) {
        const InvokeScope scope(*this);
        // Entries live on the heap, so a listener that adds listeners (and makes the vector
        // grow) does not move the one being called. Nothing is erased while _depth > 0.
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (!entry.removed) {
                entry.listener(args...);
            }
        }
    }

    std::size_t ListenerCount() const { return _count; }
    bool Empty() const { return _count == 0; }

private:
    struct Entry {
        Entry(ListenerId entryId, Listener entryListener)
            : id(entryId), listener(std::move(entryListener)) {}

        ListenerId id;
        Listener listener;
        bool removed = false;
    };

    class InvokeScope {
    public:
        explicit InvokeScope(Event& event) : _event(event) { ++_event._depth; }
        ~InvokeScope() {
            --_event._depth;
            _event.Compact();
        }
        InvokeScope(const InvokeScope&) = delete;
        InvokeScope& operator=(const InvokeScope&) = delete;

    private:
        Event& _event;
    };

    void Retire(Entry& entry) {
        entry.removed = true;
        --_count;
        _hasRetired = true;
    }

    // Removed listeners are kept while any Invoke runs: one of them may be executing.
    void Compact() {
        if (_depth > 0 || !_hasRetired) {
            return;
        }
        std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
        _hasRetired = false;
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    std::size_t _count = 0;
    int _depth = 0;
    bool _hasRetired = false;
};

}  // namespace mm
