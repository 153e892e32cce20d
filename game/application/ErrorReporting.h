#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/LogKind.h"
#include "engine/platform/AnalyticsResult.h"

namespace mm::game {

// Forwards the engine log's messages to the analytics service of the installed PlatformServices
// as custom events, one handler per kind of message. Which kinds are sent is switched remotely;
// by default only exceptions. Reporting never disturbs the game: its own errors are swallowed.
// Messages may come from any thread.
class ErrorReporting {
public:
    // The sender for one kind of message.
    using LogHandler =
        std::function<AnalyticsResult(const std::string& message, const std::string& stackTrace)>;

    // The message and the stack trace together are cut to this many bytes, so that an event fits
    // the analytics service's size limit.
    static constexpr std::size_t MaxEventLength = 480;

    static constexpr std::string_view LogInfoKey = "LogInfo";
    static constexpr std::string_view LogWarningKey = "LogWarning";
    static constexpr std::string_view LogErrorKey = "LogError";
    static constexpr std::string_view LogExceptionKey = "LogException";
    static constexpr bool LogInfoDefault = false;
    static constexpr bool LogWarningDefault = false;
    static constexpr bool LogErrorDefault = false;
    static constexpr bool LogExceptionDefault = true;

    static constexpr std::string_view InfoEvent = "Info";
    static constexpr std::string_view WarningEvent = "Warning";
    static constexpr std::string_view ErrorEvent = "Error";
    static constexpr std::string_view ExceptionEvent = "Exception";

    ErrorReporting() = delete;

    // Installs the built-in handler of each kind whose remote switch is on (a switch that is off
    // leaves the handler as it was), and subscribes to the engine log once per process.
    static void Initialize();

    // Replace one handler; an empty one switches that kind off.
    static void RegisterInfo(LogHandler handler);
    static void RegisterWarning(LogHandler handler);
    static void RegisterError(LogHandler handler);
    static void RegisterException(LogHandler handler);

    // One message of the engine log: trailing white space trimmed, sent by its kind's handler;
    // an event refused as too large is followed by one exception "sendEvent: SizeLimitReached".
    static void HandleLogMessage(std::string message, std::string stackTrace, LogKind kind);
    // The answer of the kind's handler; none when the kind has no handler.
    static std::optional<AnalyticsResult> SendEvent(const std::string& message,
                                                    const std::string& stackTrace, LogKind kind);
    // The built-in handlers' sender: the custom event `eventName` with "message" and
    // "stackTrace", each left out when absent or blank, cut together to MaxEventLength when both
    // are present (never inside a UTF-8 character).
    static AnalyticsResult SendEvent(std::string_view eventName, std::optional<std::string> message,
                                     std::optional<std::string> stackTrace);

    // Removes the handlers and the log subscription.
    static void Reset();

private:
    static void registerHandler(LogKind kind, LogHandler handler);
    static LogHandler builtInHandler(std::string_view eventName);
};

}  // namespace mm::game
