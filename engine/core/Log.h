#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/LogKind.h"

namespace mm {

// The engine log. A message goes first to the sinks (the console, and the log file once one is
// open), then to the subscribers. Error, Assert and Exception messages carry the call stack of
// the log call, Info and Warning an empty trace. Any thread may log; subscribers run on the
// thread that logs, one message at a time.
//
// `context` is the text of the object concerned (the scene passes the object's ToString()); it
// is written to the sinks beside the message and may be empty. Subscribers get the message
// alone.
class Log {
public:
    // (message, stack trace, kind)
    using MessageEvent = Event<const std::string&, const std::string&, LogKind>;

    Log() = delete;

    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Assert(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    static void Exception(std::string_view message, std::string_view context = {});
    // The message is "<type name>: <what()>", e.g. "std::runtime_error: boom".
    static void Exception(const std::exception& e, std::string_view context = {});

    // Add and remove subscribers on the main thread. A message logged from inside a subscriber
    // reaches the sinks but no subscriber, so a subscriber that logs cannot loop. An exception
    // thrown by a subscriber is written to the sinks and goes no further: logging never throws.
    static MessageEvent& OnMessageReceived();

    // The console sink is on at start: Info and Warning to stdout, the rest to stderr.
    static void SetConsoleEnabled(bool enabled);

    // Appends to `file` (creating its folders), replacing a log file already open. False, with a
    // warning logged, when the file cannot be opened.
    static bool OpenFile(const std::filesystem::path& file);
    static void CloseFile();

private:
    // `caller` is the return address of the public call: the stack trace starts at its frame.
    static void Write(LogKind kind, std::string_view message, std::string_view context,
                      const void* caller);
};

}  // namespace mm
