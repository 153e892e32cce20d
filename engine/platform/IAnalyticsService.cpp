/*
 * Builds the parameters of the game's standard events and hands them to StandardEvent, which the
 * implementing service supplies. Each helper fills in its own fields and passes them through
 * Joined with the caller's extras, so name clashes are settled alike everywhere. The service's
 * answer is returned unchanged, and nothing is kept between calls.
 */
#include "engine/platform/IAnalyticsService.h"

namespace mm {

namespace {

// Standard parameters overwrite extra ones of the same name.
AnalyticsParameters Joined(const AnalyticsParameters& extra, AnalyticsParameters standard) {
    for (const auto& [name, value] : extra) {
        // emplace leaves an existing entry alone: with a standard level_index of 3 and an extra
        // one of 9, 3 is sent.
        standard.emplace(name, value);
    }
    return standard;
}

void AddIfPresent(AnalyticsParameters& parameters, std::string_view name,
                  const std::string& value) {
    if (!value.empty()) {
        parameters.insert_or_assign(std::string(name), AnalyticsValue(value));
    }
}

}  // namespace

AnalyticsResult IAnalyticsService::LevelStart(int levelIndex, const AnalyticsParameters& extra) {
    return StandardEvent(LevelStartEvent, Joined(extra, {{"level_index", levelIndex}}));
}

AnalyticsResult IAnalyticsService::LevelComplete(int levelIndex, const AnalyticsParameters& extra) {
    return StandardEvent(LevelCompleteEvent, Joined(extra, {{"level_index", levelIndex}}));
}

// Sends the same event name as the overload above; only the parameter tells them apart.
AnalyticsResult IAnalyticsService::LevelComplete(std::string_view levelName,
                                                 const AnalyticsParameters& extra) {
    return StandardEvent(LevelCompleteEvent, Joined(extra, {{"level_name", levelName}}));
}

AnalyticsResult IAnalyticsService::LevelUp(int newLevelIndex, const AnalyticsParameters& extra) {
    return StandardEvent(LevelUpEvent, Joined(extra, {{"new_level_index", newLevelIndex}}));
}

AnalyticsResult IAnalyticsService::GameOver(std::optional<int> levelIndex,
                                            const AnalyticsParameters& extra) {
    AnalyticsParameters standard;
    // Presence is tested, not value, so index 0 is sent. Without an index, an extra level_index
    // has nothing to clash with and goes through.
    if (levelIndex) {
        standard.emplace("level_index", *levelIndex);
    }
    return StandardEvent(GameOverEvent, Joined(extra, std::move(standard)));
}

AnalyticsResult IAnalyticsService::ItemSpent(const ItemSpentEvent& item,
                                             const AnalyticsParameters& extra) {
    // Amount and balance are sent even when 0. The texts below are dropped when empty, and an
    // extra of the same name then takes their place.
    AnalyticsParameters standard{
        {"currency_type", item.currencyType == AcquisitionType::Soft ? "soft" : "premium"},
        {"amount", item.amount},
        {"balance", item.balance},
    };
    AddIfPresent(standard, "transaction_context", item.transactionContext);
    AddIfPresent(standard, "item_id", item.itemId);
    AddIfPresent(standard, "item_type", item.itemType);
    AddIfPresent(standard, "level", item.level);
    AddIfPresent(standard, "transaction_id", item.transactionId);
    return StandardEvent(ItemSpentEventName, Joined(extra, std::move(standard)));
}

AnalyticsResult IAnalyticsService::AdComplete(bool rewarded, const AnalyticsParameters& extra) {
    return StandardEvent(AdCompleteEvent, Joined(extra, {{"rewarded", rewarded}}));
}

}  // namespace mm
