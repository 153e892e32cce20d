/*
 * Checks the process-wide log from its three outlets: subscribers, the log file and the console.
 * The LogTest fixture silences the console, gives each test its own folder, and undoes listeners,
 * file and console setting afterwards, because that state would otherwise leak into the next test.
 * Tests log a message and then compare what subscribers recorded or what the file or captured
 * streams hold. They also cover subscribers that log or throw, and logging from several threads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace mm::logtest {

// Its own type in a named namespace, so that the test can expect a plain qualified name for it in
// the logged text.
struct SaveFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Exported and never inlined, so that the stack trace can name it as the frame that logged.
[[gnu::noinline]] void LogFromNamedCaller(LogKind kind, std::string_view message) {
    switch (kind) {
        case LogKind::Info:
            Log::Info(message);
            break;
        case LogKind::Warning:
            Log::Warning(message);
            break;
        case LogKind::Assert:
            Log::Assert(message);
            break;
        case LogKind::Error:
            Log::Error(message);
            break;
        case LogKind::Exception:
            Log::Exception(message);
            break;
    }
    asm volatile("" ::: "memory");  // keeps the log call out of tail position
}

}  // namespace mm::logtest

namespace mm {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Holds copies, since a subscriber receives the strings by reference.
struct Received {
    std::string message;
    std::string trace;
    LogKind kind;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further newline, find returns npos and min takes the end of the text instead.
        // A final newline adds no empty line: "a\nb\n" gives "a" and "b".
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // A file that cannot be opened reads as no lines, so the tests that use this check the count
    // or the content.
    return Lines(std::string(std::istreambuf_iterator<char>(stream), {}));
}

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests that run side by side out of each other's
        // folders.
        _folder = std::filesystem::temp_directory_path() /
                  ("mm_log_" + std::to_string(getpid()) + "_" + info->name());
        std::filesystem::remove_all(_folder);
        // The folders in between do not exist yet, so a successful OpenFile also shows that it
        // creates them.
        _logFile = _folder / "logs" / "today" / "game.log";
    }

    // The log is the process's: each test takes back what it added.
    void TearDown() override {
        // The listeners refer to the fixture or to locals of the test body, so they have to go
        // before anything else is logged.
        for (const ListenerId id : _listeners) {
            Log::OnMessageReceived().RemoveListener(id);
        }
        // Closed before its folder is deleted.
        Log::CloseFile();
        Log::SetConsoleEnabled(true);
        std::filesystem::remove_all(_folder);
    }

    // Tests subscribe through here rather than directly, so that TearDown knows the id to remove.
    void Listen(Log::MessageEvent::Listener listener) {
        _listeners.push_back(Log::OnMessageReceived().AddListener(std::move(listener)));
    }

    void Subscribe() {
        Listen([this](const std::string& message, const std::string& trace, LogKind kind) {
            _received.push_back({message, trace, kind});
        });
    }

    std::filesystem::path _folder;
    std::filesystem::path _logFile;
    std::vector<Received> _received;
    std::vector<ListenerId> _listeners;
};

TEST_F(LogTest, SubscribersGetMessageKindAndTraceStartingAtTheCaller) {
    struct Case {
        LogKind kind;
        bool hasTrace;
    };
    const Case cases[] = {{LogKind::Info, false},
                          {LogKind::Warning, false},
                          {LogKind::Assert, true},
                          {LogKind::Error, true},
                          {LogKind::Exception, true}};
    Subscribe();
    for (const Case& c : cases) {
        // Adds the kind to failure messages, as the loop shares its assertions between kinds.
        SCOPED_TRACE(static_cast<int>(c.kind));
        _received.clear();
        logtest::LogFromNamedCaller(c.kind, "something happened");
        ASSERT_EQ(_received.size(), 1u);
        EXPECT_EQ(_received[0].message, "something happened");
        EXPECT_EQ(_received[0].kind, c.kind);
        if (!c.hasTrace) {
            EXPECT_EQ(_received[0].trace, "");
            continue;
        }
        const std::vector<std::string> frames = Lines(_received[0].trace);
        // Two frames at least, so that the trace goes on beyond the function that logged.
        ASSERT_GE(frames.size(), 2u);
        EXPECT_THAT(frames[0], HasSubstr("mm::logtest::LogFromNamedCaller"));
        // The log's own frames must be left out of the whole trace, not just its first line.
        EXPECT_THAT(_received[0].trace, testing::Not(HasSubstr("mm::Log::")));
    }
}

TEST_F(LogTest, ExceptionMessageNamesTheExceptionType) {
    Subscribe();
    Log::Exception(std::runtime_error("boom"));
    // The second argument is a context; it stays out of the message that subscribers get.
    Log::Exception(logtest::SaveFailed("disk full"), "Saver (PersistentData)");
    ASSERT_EQ(_received.size(), 2u);
    EXPECT_EQ(_received[0].message, "std::runtime_error: boom");
    EXPECT_EQ(_received[1].message, "mm::logtest::SaveFailed: disk full");
    EXPECT_EQ(_received[1].kind, LogKind::Exception);
    EXPECT_NE(_received[1].trace, "");
}

TEST_F(LogTest, MessagesLoggedBySubscribersReachOnlyTheSinks) {
    ASSERT_TRUE(Log::OpenFile(_logFile));
    int calls = 0;
    // Logging from inside a subscriber would recurse without end if the echo were delivered again.
    // It reaches the file only, so two messages make two calls.
    Listen([&](const std::string& message, const std::string&, LogKind) {
        ++calls;
        Log::Error("echo of " + message);
    });
    // Added after the echoing listener, to show that echoes are kept from other subscribers as
    // well.
    Subscribe();

    Log::Info("first");
    Log::Info("second");

    EXPECT_EQ(calls, 2);
    ASSERT_EQ(_received.size(), 2u);
    EXPECT_EQ(_received[1].message, "second");
    std::string file;
    for (const std::string& line : ReadLines(_logFile)) {
        file += line + '\n';
    }
    EXPECT_THAT(file, HasSubstr("[error] echo of first"));
    EXPECT_THAT(file, HasSubstr("[error] echo of second"));
}

TEST_F(LogTest, ThrowingSubscriberDoesNotEscapeTheLog) {
    ASSERT_TRUE(Log::OpenFile(_logFile));
    int calls = 0;
    Listen([&](const std::string&, const std::string&, LogKind) {
        // Throws on the first message only; the second then shows that delivery still works.
        if (++calls == 1) {
            throw std::runtime_error("bad subscriber");
        }
    });

    EXPECT_NO_THROW(Log::Warning("one"));
    EXPECT_NO_THROW(Log::Warning("two"));

    EXPECT_EQ(calls, 2);  // the failure left the log dispatching
    const std::vector<std::string> lines = ReadLines(_logFile);
    // The two warnings, with the report of the subscriber's exception between them.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(
        lines[1],
        HasSubstr("[exception] Log: a subscriber threw std::runtime_error: bad subscriber"));
}

// Keeps the time zone far from UTC for one test, so that local time stamps show.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) {
            _old = old;
        }
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ when tzset is called, here and again on restoring.
        tzset();
    }
    ~ScopedTimeZone() {
        if (_old.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", _old.c_str(), 1);
        }
        tzset();
    }

private:
    std::string _old;
};

TEST_F(LogTest, FileSinkAppendsStampedLinesWithIndentedTrace) {
    // In this POSIX form a plus sign means west of Greenwich, so local time is five hours behind
    // UTC. A stamp in local time would be 18000 s off, far beyond the 120 s allowed below.
    const ScopedTimeZone zone("XYZ+05");
    ASSERT_TRUE(Log::OpenFile(_logFile));
    Log::Info("hello", "Mouse (Player)");
    Log::Error("bad thing");
    Log::CloseFile();
    // Logged while no file is open. Had it been kept for the reopened file, the check that lines
    // after the error are indented would fail.
    Log::Info("not written");
    // Opening the same path again must append, as the first two messages are still expected at the
    // top.
    ASSERT_TRUE(Log::OpenFile(_logFile));
    Log::Warning("again");

    const std::vector<std::string> lines = ReadLines(_logFile);
    ASSERT_GE(lines.size(), 4u);
    // Groups 1 to 6 are the date and time down to the second, group 7 the text after the stamp.
    const std::regex stamped(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)\.\d{3}Z (.*))");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, stamped)) << lines[0];
    EXPECT_EQ(match[7], "[info] hello | Mouse (Player)");

    std::tm stamp{};
    // std::tm counts years from 1900 and months from 0.
    stamp.tm_year = std::stoi(match[1]) - 1900;
    stamp.tm_mon = std::stoi(match[2]) - 1;
    stamp.tm_mday = std::stoi(match[3]);
    stamp.tm_hour = std::stoi(match[4]);
    stamp.tm_min = std::stoi(match[5]);
    stamp.tm_sec = std::stoi(match[6]);
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // timegm reads the fields as UTC, whatever the time zone set above.
    EXPECT_LT(std::abs(static_cast<long>(timegm(&stamp) - now)), 120L);

    ASSERT_TRUE(std::regex_match(lines[1], match, stamped)) << lines[1];
    EXPECT_EQ(match[7], "[error] bad thing");
    // Longer than the indent of four, so the trace line has some content.
    EXPECT_GT(lines[2].size(), 4u);
    // Covers the trace between the error and the final warning; the last line is left out because
    // it carries a stamp.
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        EXPECT_THAT(lines[i], StartsWith("    "));
    }
    ASSERT_TRUE(std::regex_match(lines.back(), match, stamped)) << lines.back();
    EXPECT_EQ(match[7], "[warning] again");
}

TEST_F(LogTest, OpenFileFailureReturnsFalseAndWarns) {
    std::filesystem::create_directories(_folder);
    // An ordinary file stands where the log's folder would have to be, so the open must fail. The
    // temporary stream closes at the end of the statement, which leaves the file on disk.
    std::ofstream(_folder / "plain") << "a file, not a folder";
    Subscribe();

    EXPECT_FALSE(Log::OpenFile(_folder / "plain" / "game.log"));

    // The failure is itself logged as a warning that names the function and the path.
    ASSERT_EQ(_received.size(), 1u);
    EXPECT_EQ(_received[0].kind, LogKind::Warning);
    EXPECT_THAT(_received[0].message, HasSubstr("Log::OpenFile"));
    EXPECT_THAT(_received[0].message, HasSubstr("plain/game.log"));
}

TEST_F(LogTest, ConsoleSinkSplitsByKindAndCanBeSilenced) {
    // SetUp turned the console off, so it has to be on before the streams are captured.
    Log::SetConsoleEnabled(true);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Info("to out");
    Log::Warning("also out", "Camera (RunCamera)");
    Log::Error("to err");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "[info] to out\n[warning] also out | Camera (RunCamera)\n");
    // Errors go to stderr, followed by their trace with the file's four-space indent; info and
    // warnings go to stdout without one.
    EXPECT_THAT(err, StartsWith("[error] to err\n    "));

    Log::SetConsoleEnabled(false);
    // A new capture is needed, because fetching the text ended the first one.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Info("silent");
    Log::Error("silent");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LogTest, ConcurrentLoggingKeepsLinesWhole) {
    constexpr int Threads = 4;
    constexpr int LinesPerThread = 100;
    ASSERT_TRUE(Log::OpenFile(_logFile));
    // Atomic, so the count stays right even if the listener runs on several logging threads at
    // once.
    std::atomic<int> delivered{0};
    Listen([&](const std::string&, const std::string&, LogKind) { ++delivered; });

    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < LinesPerThread; ++i) {
                Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
            }
        });
    }
    for (std::thread& thread : threads) {
        // Joined before counting, so that the logging is finished when the file is read.
        thread.join();
    }

    EXPECT_EQ(delivered.load(), Threads * LinesPerThread);
    const std::vector<std::string> lines = ReadLines(_logFile);
    // Info messages carry no trace, so each of the 4 * 100 takes exactly one line.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(Threads * LinesPerThread));
    // The whole line has to match, so two messages run together or cut apart would fail.
    const std::regex whole(R"(\S+Z \[info\] thread \d line \d+)");
    for (const std::string& line : lines) {
        ASSERT_TRUE(std::regex_match(line, whole)) << line;
    }
}

}  // namespace
}  // namespace mm
