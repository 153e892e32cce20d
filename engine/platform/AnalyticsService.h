#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ListenerId.h"
#include "engine/core/LogKind.h"
#include "engine/platform/IAnalyticsService.h"
#include "engine/platform/QueuedAnalyticsEvent.h"
#include "engine/platform/SqliteStore.h"

namespace mm {

// The analytics service of this machine: events go into a SQLite queue (normally
// "analytics.sqlite" in the data directory) with their time, kind and user id, under the
// limits of a real service. Nothing uploads them; the queue keeps the newest `maxQueuedEvents`.
//
// Before it has started, events answer NotInitialized. Starting queues the system event "app_start"
// (with the device statistics while they are on). While performance reporting is on, each
// exception of the engine log is queued as the system event "exception".
//
// All switches start on, except limited user tracking. Main thread only, except that the
// engine log may report exceptions from any thread.
class AnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::string_view FileName = "analytics.sqlite";
    static constexpr std::size_t MaxNameBytes = 100;
    static constexpr std::size_t MaxParameters = 10;
    // For the names and the values (as text) of an event's parameters, added up.
    static constexpr std::size_t MaxParameterBytes = 500;
    static constexpr std::size_t DefaultMaxQueuedEvents = 10000;
    // System events are not limited, but each of their texts is cut to this length.
    static constexpr std::size_t MaxSystemTextBytes = 4000;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    AnalyticsService(const std::filesystem::path& queueFile, std::string userId,
                     Clock clock = std::chrono::system_clock::now,
                     std::size_t maxQueuedEvents = DefaultMaxQueuedEvents);
    ~AnalyticsService() override;

    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    void Start() override;

    AnalyticsResult CustomEvent(std::string_view name,
                                const AnalyticsParameters& parameters = {}) override;
    AnalyticsResult StandardEvent(std::string_view name,
                                  const AnalyticsParameters& parameters) override;

    void SetEnabled(bool enabled) override { _enabled = enabled; }
    bool Enabled() const override { return _enabled; }
    void SetDeviceStatsEnabled(bool enabled) override { _deviceStats = enabled; }
    bool DeviceStatsEnabled() const override { return _deviceStats; }
    void SetPerformanceReportingEnabled(bool enabled) override { _performanceReporting = enabled; }
    bool PerformanceReportingEnabled() const override { return _performanceReporting; }
    void SetLimitUserTracking(bool limited) override { _limitUserTracking = limited; }
    bool LimitUserTracking() const override { return _limitUserTracking; }
    void SetInitializeOnStartup(bool initialize) override { _initializeOnStartup = initialize; }
    bool InitializeOnStartup() const override { return _initializeOnStartup; }
    void ResumeInitialization() override;
    bool Initialized() const override { return _initialized; }

    // The queue, oldest first.
    std::vector<QueuedAnalyticsEvent> QueuedEvents() const;

private:
    AnalyticsResult Record(std::string_view kind, std::string_view name,
                           const AnalyticsParameters& parameters);
    AnalyticsResult Check(std::string_view name, const AnalyticsParameters& parameters) const;
    AnalyticsResult Insert(std::string_view kind, std::string_view name,
                           const std::string& parameters);
    void Initialize();
    void OnLogMessage(const std::string& message, const std::string& stackTrace, LogKind kind);

    mutable SqliteStore _store;
    std::string _userId;
    Clock _clock;
    std::size_t _maxQueuedEvents;
    ListenerId _logListener;
    // The log may call in from any thread: the switches are atomic and the store is used by one
    // thread at a time.
    mutable std::mutex _storeMutex;
    std::atomic<bool> _enabled = true;
    std::atomic<bool> _deviceStats = true;
    std::atomic<bool> _performanceReporting = true;
    std::atomic<bool> _limitUserTracking = false;
    std::atomic<bool> _initializeOnStartup = true;
    std::atomic<bool> _initialized = false;
};

}  // namespace mm
