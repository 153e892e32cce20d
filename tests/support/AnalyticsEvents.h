#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/PlatformServices.h"

namespace mm::test {

// The queued events of the installed analytics service with this kind and name.
inline std::vector<QueuedAnalyticsEvent> QueuedAnalyticsEvents(std::string_view kind,
                                                               std::string_view name) {
    const auto& service =
        dynamic_cast<const AnalyticsService&>(PlatformServices::Instance().Analytics());
    std::vector<QueuedAnalyticsEvent> found;
    for (QueuedAnalyticsEvent& event : service.QueuedEvents()) {
        if (event.kind == kind && event.name == name) {
            found.push_back(std::move(event));
        }
    }
    return found;
}

}  // namespace mm::test
