/*
 * Checks how log lines become analytics events and how failures while sending them are contained.
 * Start writes the remote settings, starts the services and initializes the reporting, which then
 * forwards the kinds of line that the settings switch on. The tests read the queued custom events
 * back, or register their own handlers to see what the reporting passes on. Direct calls to
 * SendEvent cover the size rules apart from the log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/application/ErrorReporting.h"
#include "tests/game/application/GameDataServices.h"

namespace mm::game {
namespace {

// The parameters of each queued custom event of this name.
std::vector<nlohmann::json> Sent(std::string_view name) {
    std::vector<nlohmann::json> sent;
    for (const auto& event : test::QueuedAnalyticsEvents("custom", name)) {
        sent.push_back(nlohmann::json::parse(event.parameters));
    }
    return sent;
}

class ErrorReportingTest : public testing::Test {
protected:
    // The order matters: the services read the settings file when they start, and the reporting
    // takes its switches from those settings. The default "{}" sets no switch, which leaves the
    // built-in choices in force.
    void Start(std::string_view remoteConfig = "{}") {
        _services.WriteDataFile("remote-config.json", remoteConfig);
        _services.InstallStarted();
        ErrorReporting::Initialize();
    }

    test::GameDataServices _services;
};

TEST_F(ErrorReportingTest, ByDefaultOnlyExceptionsAreSent) {
    Start();
    Log::Info("a plain line");
    Log::Warning("a warning");
    Log::Error("an error");
    // The trailing spaces and line break are there to be trimmed: the event must carry just
    // "boom".
    Log::Exception("boom  \n");

    EXPECT_TRUE(Sent("Info").empty());
    EXPECT_TRUE(Sent("Warning").empty());
    EXPECT_TRUE(Sent("Error").empty());
    const auto exceptions = Sent("Exception");
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0]["message"], "boom");
    ASSERT_TRUE(exceptions[0].contains("stackTrace")) << exceptions[0].dump();
    EXPECT_FALSE(exceptions[0]["stackTrace"].get<std::string>().empty());
}

TEST_F(ErrorReportingTest, RemoteSwitchesChooseTheKindsAndInitializeSubscribesOnce) {
    Start(R"({"LogInfo": true, "LogWarning": true, "LogError": true, "LogException": false})");
    // A second call must not subscribe again, or the single Info and Error lines below would each
    // be queued twice.
    ErrorReporting::Initialize();
    Log::Info("line");
    Log::Warning("warned");
    Log::Assert("asserted");
    Log::Error("failed");
    Log::Exception("thrown");

    EXPECT_EQ(Sent("Info"), (std::vector<nlohmann::json>{{{"message", "line"}}}));
    const auto warnings = Sent("Warning");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0]["message"], "warned");
    // An assert has no event name of its own: it is sent as a "Warning", after the real warning
    // because it was logged later.
    EXPECT_EQ(warnings[1]["message"], "asserted");
    ASSERT_EQ(Sent("Error").size(), 1u);
    EXPECT_TRUE(Sent("Exception").empty());
}

TEST_F(ErrorReportingTest, AnInstalledHandlerStaysWhenItsSwitchLaterReadsFalse) {
    Start(R"({"LogException": false})");
    std::vector<std::pair<std::string, std::string>> handled;
    // The switch is off, so nothing handles exceptions until this call; registering a handler
    // works regardless of the switch.
    ErrorReporting::RegisterException(
        [&handled](const std::string& message, const std::string& stackTrace) {
            handled.emplace_back(message, stackTrace);
            return AnalyticsResult::Ok;
        });
    // Reads the switch as false once more, which must not remove the handler registered above.
    ErrorReporting::Initialize();
    Log::Exception("kept");
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].first, "kept");

    // Null removes the handler, so the next exception leaves the count at 1.
    ErrorReporting::RegisterException(nullptr);
    Log::Exception("off");
    EXPECT_EQ(handled.size(), 1u);
}

TEST_F(ErrorReportingTest, MessageAndStackTraceAreCutTogetherTo480Bytes) {
    Start();
    const std::string a400(400, 'm');
    const std::string a490(490, 'm');
    const std::string a600(600, 'm');
    const std::string trace200(200, 't');
    // The message takes its share of the 480 bytes first and the stack trace gets the rest: 400 +
    // 200 keeps 80 bytes of trace, while a 600-byte message is cut to 480 and the trace is left
    // out. Without a trace no cut is made, so 490 bytes pass whole. In the last case the message
    // has 481 bytes, and the one byte left free after the cut is not given to the trace.
    const struct {
        std::optional<std::string> message;
        std::optional<std::string> stackTrace;
        AnalyticsResult result;
        nlohmann::json sent;
    } cases[] = {
        {a400,
         trace200,
         AnalyticsResult::Ok,
         {{"message", a400}, {"stackTrace", std::string(80, 't')}}},
        {a600, trace200, AnalyticsResult::Ok, {{"message", std::string(480, 'm')}}},
        {a490, std::nullopt, AnalyticsResult::Ok, {{"message", a490}}},
        // Sent whole, so the service refuses it.
        {a600, std::nullopt, AnalyticsResult::SizeLimitReached, nullptr},
        {"short", " \t\n", AnalyticsResult::Ok, {{"message", "short"}}},
        {std::nullopt, "trace", AnalyticsResult::Ok, {{"stackTrace", "trace"}}},
        // A character is never split: the cut falls before the two bytes of "é".
        {std::string(479, 'm') + "\xc3\xa9",
         "trace",
         AnalyticsResult::Ok,
         {{"message", std::string(479, 'm')}}},
    };
    for (const auto& c : cases) {
        // Events from earlier cases stay queued, so each case is judged by how much the queue
        // grows. A null in the sent column means that it must not grow.
        const std::size_t before = Sent("Exception").size();
        EXPECT_EQ(ErrorReporting::SendEvent("Exception", c.message, c.stackTrace), c.result);
        const auto sent = Sent("Exception");
        if (c.sent.is_null()) {
            EXPECT_EQ(sent.size(), before);
        } else if (sent.size() == before + 1) {
            EXPECT_EQ(sent.back(), c.sent);
        } else {
            ADD_FAILURE() << "nothing sent for " << c.sent.dump();
        }
    }
}

TEST_F(ErrorReportingTest, AnEventRefusedAsTooLargeIsFollowedByOneException) {
    Start();
    std::vector<std::pair<std::string, std::string>> handled;
    // Both handlers append to one list, which records the order of the calls, and both report the
    // size limit. The refused error raises one exception, and the refusal of that exception must
    // not raise another, or the two would go round without end.
    ErrorReporting::RegisterError([&handled](const std::string& message, const std::string& trace) {
        handled.emplace_back(message, trace);
        return AnalyticsResult::SizeLimitReached;
    });
    ErrorReporting::RegisterException(
        [&handled](const std::string& message, const std::string& trace) {
            handled.emplace_back(message, trace);
            return AnalyticsResult::SizeLimitReached;
        });
    Log::Error("too large");
    ASSERT_EQ(handled.size(), 2u);
    EXPECT_EQ(handled[0].first, "too large");
    EXPECT_EQ(handled[1], (std::pair<std::string, std::string>{"sendEvent: SizeLimitReached", ""}));
}

TEST_F(ErrorReportingTest, AFailingSenderNeverDisturbsTheGame) {
    Start();
    // What a handler throws must stop inside the reporting and not reach the code that wrote the
    // log line.
    ErrorReporting::RegisterError([](const std::string&, const std::string&) -> AnalyticsResult {
        throw std::runtime_error("the handler fails");
    });
    EXPECT_NO_THROW(Log::Error("reported"));
    // The built-in sender without services to send with.
    PlatformServices::Uninstall();
    EXPECT_NO_THROW(Log::Exception("reported"));
}

}  // namespace
}  // namespace mm::game
