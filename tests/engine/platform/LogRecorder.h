/*
 * Lets a test check what was logged: the constructor subscribes to the engine log, the listener
 * copies each message and its kind into a list, and the destructor unsubscribes.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace mm::test {

// Records what reaches the engine log's subscribers while it lives.
class LogRecorder {
public:
    struct Entry {
        std::string message;
        LogKind kind;
    };

    LogRecorder() {
        _listener = Log::OnMessageReceived().AddListener(
            [this](const std::string& message, const std::string&, LogKind kind) {
                _entries.push_back({message, kind});
            });
    }
    ~LogRecorder() { Log::OnMessageReceived().RemoveListener(_listener); }
    // The listener captures this object's address, so a copy would receive nothing itself and
    // would remove the original's listener when destroyed.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }

    // Matches any part of the message, so tests need not repeat the full log text.
    bool Contains(LogKind kind, const std::string& part) const {
        return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
            return entry.kind == kind && entry.message.find(part) != std::string::npos;
        });
    }

    std::size_t Count(LogKind kind) const {
        return static_cast<std::size_t>(std::count_if(
            _entries.begin(), _entries.end(), [kind](const Entry& e) { return e.kind == kind; }));
    }

private:
    ListenerId _listener;
    std::vector<Entry> _entries;
};

}  // namespace mm::test
