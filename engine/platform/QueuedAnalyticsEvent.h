#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace mm {

// One event as the analytics queue holds it.
struct QueuedAnalyticsEvent {
    std::int64_t id = 0;  // rises with each event
    std::chrono::system_clock::time_point time;
    std::string kind;  // "custom", "standard" or "system"
    std::string name;
    std::string parameters;             // a JSON object
    std::optional<std::string> userId;  // none while user tracking is limited
};

}  // namespace mm
