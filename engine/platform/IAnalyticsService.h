#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/AnalyticsResult.h"
#include "engine/platform/AnalyticsValue.h"
#include "engine/platform/ItemSpentEvent.h"

namespace mm {

// The analytics service: custom events, the standard events of the game's flow, and the
// collection switches. Every event answers with an AnalyticsResult; nothing throws.
class IAnalyticsService {
public:
    static constexpr std::string_view LevelStartEvent = "level_start";
    static constexpr std::string_view LevelCompleteEvent = "level_complete";
    static constexpr std::string_view LevelUpEvent = "level_up";
    static constexpr std::string_view GameOverEvent = "game_over";
    static constexpr std::string_view ItemSpentEventName = "item_spent";
    static constexpr std::string_view AdCompleteEvent = "ad_complete";

    virtual ~IAnalyticsService() = default;

    virtual AnalyticsResult CustomEvent(std::string_view name,
                                        const AnalyticsParameters& parameters = {}) = 0;
    // A standard event by its name (above); the helpers below build its parameters.
    virtual AnalyticsResult StandardEvent(std::string_view name,
                                          const AnalyticsParameters& parameters) = 0;

    // The standard events. `extra` parameters join the standard ones ("level_index",
    // "level_name", "new_level_index", "rewarded", the item-spent fields), which win on a clash.
    AnalyticsResult LevelStart(int levelIndex, const AnalyticsParameters& extra = {});
    AnalyticsResult LevelComplete(int levelIndex, const AnalyticsParameters& extra = {});
    AnalyticsResult LevelComplete(std::string_view levelName,
                                  const AnalyticsParameters& extra = {});
    AnalyticsResult LevelUp(int newLevelIndex, const AnalyticsParameters& extra = {});
    AnalyticsResult GameOver(std::optional<int> levelIndex, const AnalyticsParameters& extra = {});
    AnalyticsResult ItemSpent(const ItemSpentEvent& item, const AnalyticsParameters& extra = {});
    AnalyticsResult AdComplete(bool rewarded, const AnalyticsParameters& extra = {});

    // Collection as a whole: while off, events are refused (AnalyticsDisabled).
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    // Device statistics (system, processors, memory) sent when the service starts.
    virtual void SetDeviceStatsEnabled(bool enabled) = 0;
    virtual bool DeviceStatsEnabled() const = 0;
    // Reports of the exceptions in the engine log.
    virtual void SetPerformanceReportingEnabled(bool enabled) = 0;
    virtual bool PerformanceReportingEnabled() const = 0;
    // While on, events carry no user id.
    virtual void SetLimitUserTracking(bool limited) = 0;
    virtual bool LimitUserTracking() const = 0;
    // The application's start-up, called once when the first scene has been made: starts the
    // service unless start-up was postponed.
    virtual void Start() = 0;
    // False postpones start-up until ResumeInitialization; it matters only before Start.
    virtual void SetInitializeOnStartup(bool initialize) = 0;
    virtual bool InitializeOnStartup() const = 0;
    // Lets a postponed start-up go on; does nothing once the service has started.
    virtual void ResumeInitialization() = 0;
    virtual bool Initialized() const = 0;
};

}  // namespace mm
