#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::system_clock;

const system_clock::time_point StartTime{milliseconds(1'700'000'000'000)};

class AnalyticsServiceTest : public testing::Test {
protected:
    std::unique_ptr<AnalyticsService> Make(std::size_t maxQueued = 100) {
        return std::make_unique<AnalyticsService>(
            _directory.Path() / "analytics.sqlite", "user-1", [this] { return _now; }, maxQueued);
    }

    // A started service whose "app_start" record has been checked and is left out below.
    std::unique_ptr<AnalyticsService> Started() {
        auto service = Make();
        service->Start();
        return service;
    }

    static std::vector<QueuedAnalyticsEvent> EventsAfterStart(const AnalyticsService& service) {
        std::vector<QueuedAnalyticsEvent> events = service.QueuedEvents();
        EXPECT_FALSE(events.empty());
        if (!events.empty()) {
            EXPECT_EQ(events.front().name, "app_start");
            events.erase(events.begin());
        }
        return events;
    }

    test::TemporaryDirectory _directory;
    system_clock::time_point _now = StartTime;
};

TEST_F(AnalyticsServiceTest, EventsAreQueuedWithTimeKindAndUser) {
    auto service = Started();
    _now += milliseconds(1500);

    EXPECT_EQ(service->CustomEvent("SessionCount", {{"count", 3}}), AnalyticsResult::Ok);

    const auto events = EventsAfterStart(*service);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].time, StartTime + milliseconds(1500));
    EXPECT_EQ(events[0].kind, "custom");
    EXPECT_EQ(events[0].name, "SessionCount");
    EXPECT_EQ(json::parse(events[0].parameters), json({{"count", 3}}));
    EXPECT_EQ(events[0].userId, "user-1");
}

TEST_F(AnalyticsServiceTest, QueueSurvivesARestart) {
    Started()->CustomEvent("Info", {{"message", "m"}});
    const auto events = Make()->QueuedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "Info");
}

TEST_F(AnalyticsServiceTest, StartUpCanBePostponedUntilResumed) {
    auto service = Make();
    EXPECT_EQ(service->CustomEvent("early"), AnalyticsResult::NotInitialized);

    service->SetInitializeOnStartup(false);
    service->Start();
    EXPECT_FALSE(service->Initialized());
    EXPECT_EQ(service->CustomEvent("early"), AnalyticsResult::NotInitialized);

    service->ResumeInitialization();
    service->ResumeInitialization();
    EXPECT_EQ(service->CustomEvent("late"), AnalyticsResult::Ok);
    const auto events = service->QueuedEvents();
    ASSERT_EQ(events.size(), 2u) << "one start, one event";
    EXPECT_EQ(events[0].name, "app_start");
    EXPECT_EQ(events[1].name, "late");
}

TEST_F(AnalyticsServiceTest, DeviceStatisticsGoWithTheStartOnlyWhileSwitchedOn) {
    auto on = Make();
    on->Start();
    const json withStatistics = json::parse(on->QueuedEvents().at(0).parameters);
    EXPECT_GT(withStatistics.at("processor_count").get<int>(), 0);
    EXPECT_TRUE(withStatistics.contains("operating_system"));

    std::filesystem::remove(_directory.Path() / "analytics.sqlite");
    auto off = Make();
    off->SetDeviceStatsEnabled(false);
    off->Start();
    EXPECT_EQ(json::parse(off->QueuedEvents().back().parameters), json::object());
}

TEST_F(AnalyticsServiceTest, DisabledCollectionRefusesAndStoresNothing) {
    auto service = Make();
    service->SetEnabled(false);
    service->Start();
    EXPECT_EQ(service->CustomEvent("Exception"), AnalyticsResult::AnalyticsDisabled);
    EXPECT_EQ(service->LevelStart(1), AnalyticsResult::AnalyticsDisabled);
    EXPECT_TRUE(service->QueuedEvents().empty());

    service->SetEnabled(true);
    EXPECT_EQ(service->CustomEvent("Exception"), AnalyticsResult::Ok);
}

TEST_F(AnalyticsServiceTest, LimitedUserTrackingLeavesTheUserOut) {
    auto service = Started();
    service->SetLimitUserTracking(true);
    service->CustomEvent("anonymous");
    EXPECT_EQ(EventsAfterStart(*service).at(0).userId, std::nullopt);
}

AnalyticsParameters ParametersOf(std::size_t count) {
    AnalyticsParameters parameters;
    for (std::size_t i = 0; i < count; ++i) {
        parameters.emplace("p" + std::to_string(i), static_cast<int>(i));
    }
    return parameters;
}

struct LimitCase {
    const char* label;
    std::string name;
    AnalyticsParameters parameters;
    AnalyticsResult expected;
};

TEST_F(AnalyticsServiceTest, LimitsOfARealService) {
    // "message" (7) + "stackTrace" (10) + 480 characters cut between them: 497 bytes.
    const LimitCase cases[] = {
        {"ten parameters", "e", ParametersOf(10), AnalyticsResult::Ok},
        {"eleven parameters", "e", ParametersOf(11), AnalyticsResult::TooManyItems},
        {"cut error report",
         "Exception",
         {{"message", std::string(400, 'm')}, {"stackTrace", std::string(80, 's')}},
         AnalyticsResult::Ok},
        {"exactly 500 bytes", "e", {{"k", std::string(499, 'v')}}, AnalyticsResult::Ok},
        {"501 bytes", "e", {{"k", std::string(500, 'v')}}, AnalyticsResult::SizeLimitReached},
        {"name counts",
         "e",
         {{std::string(2, 'k'), std::string(499, 'v')}},
         AnalyticsResult::SizeLimitReached},
        {"numbers count as text",
         "e",
         {{"k", std::string(490, 'v')}, {"n", 123456789}},
         AnalyticsResult::SizeLimitReached},
        {"empty name", "", {}, AnalyticsResult::InvalidData},
        {"100-byte name", std::string(100, 'n'), {}, AnalyticsResult::Ok},
        {"101-byte name", std::string(101, 'n'), {}, AnalyticsResult::InvalidData},
        {"empty parameter name", "e", {{"", 1}}, AnalyticsResult::InvalidData},
        {"not a number", "e", {{"time", std::nan("")}}, AnalyticsResult::InvalidData},
        {"infinity",
         "e",
         {{"time", std::numeric_limits<double>::infinity()}},
         AnalyticsResult::InvalidData},
    };
    auto service = Started();
    std::size_t accepted = 0;
    for (const LimitCase& test : cases) {
        const AnalyticsResult result = service->CustomEvent(test.name, test.parameters);
        EXPECT_EQ(result, test.expected) << test.label;
        accepted += result == AnalyticsResult::Ok ? 1 : 0;
    }
    EXPECT_EQ(EventsAfterStart(*service).size(), accepted) << "refused events are not queued";
}

TEST_F(AnalyticsServiceTest, InvalidUtf8IsStoredWithReplacements) {
    auto service = Started();
    EXPECT_EQ(service->CustomEvent("Error", {{"message", std::string("bad \xff byte")}}),
              AnalyticsResult::Ok);
    const json parameters = json::parse(EventsAfterStart(*service).at(0).parameters);
    EXPECT_EQ(parameters.at("message"), "bad \xef\xbf\xbd byte");
}

struct StandardCase {
    const char* label;
    std::function<AnalyticsResult(IAnalyticsService&)> send;
    const char* name;
    json parameters;
};

TEST_F(AnalyticsServiceTest, StandardEventsCarryTheirParameters) {
    const StandardCase cases[] = {
        {"level start",
         [](IAnalyticsService& s) { return s.LevelStart(3); },
         "level_start",
         {{"level_index", 3}}},
        {"level complete by index",
         [](IAnalyticsService& s) { return s.LevelComplete(0); },
         "level_complete",
         {{"level_index", 0}}},
        {"level complete by name",
         [](IAnalyticsService& s) { return s.LevelComplete("Forrest"); },
         "level_complete",
         {{"level_name", "Forrest"}}},
        {"level up",
         [](IAnalyticsService& s) { return s.LevelUp(1200); },
         "level_up",
         {{"new_level_index", 1200}}},
        {"game over with level",
         [](IAnalyticsService& s) {
             return s.GameOver(2, {{"type", "Snap"}, {"time", 12.5}, {"score", 340}});
         },
         "game_over",
         {{"level_index", 2}, {"type", "Snap"}, {"time", 12.5}, {"score", 340}}},
        {"game over without level",
         [](IAnalyticsService& s) {
             return s.GameOver(std::nullopt, {{"type", "Timeout"}});
         },
         "game_over",
         {{"type", "Timeout"}}},
        {"item spent",
         [](IAnalyticsService& s) {
             ItemSpentEvent item;
             item.transactionContext = "nextRun";
             item.amount = 10;
             item.itemId = "Currency";
             item.balance = 90;
             item.level = "4";
             return s.ItemSpent(item);
         },
         "item_spent",
         {{"currency_type", "soft"},
          {"transaction_context", "nextRun"},
          {"amount", 10.0},
          {"item_id", "Currency"},
          {"balance", 90.0},
          {"level", "4"}}},
        {"ad complete, standard wins a clash",
         [](IAnalyticsService& s) {
             return s.AdComplete(true, {{"balance", 110}, {"rewarded", false}});
         },
         "ad_complete",
         {{"rewarded", true}, {"balance", 110}}},
    };
    auto service = Started();
    for (const StandardCase& test : cases) {
        EXPECT_EQ(test.send(*service), AnalyticsResult::Ok) << test.label;
    }
    const auto events = EventsAfterStart(*service);
    ASSERT_EQ(events.size(), std::size(cases));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, "standard") << cases[i].label;
        EXPECT_EQ(events[i].name, cases[i].name) << cases[i].label;
        EXPECT_EQ(json::parse(events[i].parameters), cases[i].parameters) << cases[i].label;
    }
}

TEST_F(AnalyticsServiceTest, ExceptionsOfTheLogAreReportedWhilePerformanceReportingIsOn) {
    auto service = Started();
    Log::Exception("boom");
    Log::Error("not an exception");
    service->SetPerformanceReportingEnabled(false);
    Log::Exception("unreported");

    const auto events = EventsAfterStart(*service);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "system");
    EXPECT_EQ(events[0].name, "exception");
    EXPECT_EQ(json::parse(events[0].parameters).at("message"), "boom");
}

TEST_F(AnalyticsServiceTest, ExceptionsLoggedOnOtherThreadsAreQueuedSafely) {
    auto service = Make(1000);
    service->Start();
    Log::SetConsoleEnabled(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 25; ++i) {
                Log::Exception("from a worker");
            }
        });
    }
    int accepted = 0;
    for (int i = 0; i < 100; ++i) {
        accepted += service->CustomEvent("main", {{"i", i}}) == AnalyticsResult::Ok ? 1 : 0;
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    Log::SetConsoleEnabled(true);

    EXPECT_EQ(accepted, 100);
    EXPECT_EQ(EventsAfterStart(*service).size(), 200u);
}

TEST_F(AnalyticsServiceTest, QueueKeepsTheNewestEvents) {
    auto service = Make(5);
    service->Start();
    for (int i = 0; i < 8; ++i) {
        service->CustomEvent("e", {{"i", i}});
    }
    const auto events = service->QueuedEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(json::parse(events.front().parameters).at("i"), 3);
    EXPECT_EQ(json::parse(events.back().parameters).at("i"), 7);
}

}  // namespace
}  // namespace mm
