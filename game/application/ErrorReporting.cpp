/*
 * Routes engine log messages to analytics. The log listener calls HandleLogMessage, which trims
 * the texts and passes them to the handler registered for the message's kind; a built-in handler
 * then cuts them to size and sends a custom event. Handlers and the log subscription live in one
 * process-wide state behind a mutex, which is released before a handler runs. Initialize reads the
 * remote switches from PlatformServices, so the services must be installed before it is called.
 */
#include "game/application/ErrorReporting.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include "engine/core/ListenerId.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

namespace mm::game {

namespace {

// Indexes the handler array; Count is no slot but gives the array its size and must stay last.
enum class Slot { Info, Warning, Error, Exception, Count };

struct ReportingState {
    // The log may call in from any thread.
    std::mutex mutex;
    // An empty function means that messages of this slot are not sent.
    std::array<ErrorReporting::LogHandler, static_cast<std::size_t>(Slot::Count)> handlers;
    ListenerId subscription;
};

// Built on first use, so it is ready whichever caller comes first.
ReportingState& State() {
    static ReportingState s_state;
    return s_state;
}

// Asserts share the warning handler, and a kind not named here falls to the exception handler.
Slot SlotOf(LogKind kind) {
    switch (kind) {
        case LogKind::Info:
            return Slot::Info;
        case LogKind::Warning:
        case LogKind::Assert:
            return Slot::Warning;
        case LogKind::Error:
            return Slot::Error;
        default:
            return Slot::Exception;
    }
}

// Returns a reference into the shared array, so the caller must hold the mutex for as long as it
// uses it.
ErrorReporting::LogHandler& HandlerOf(ReportingState& state, LogKind kind) {
    return state.handlers[static_cast<std::size_t>(SlotOf(kind))];
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

void TrimEnd(std::string& text) {
    // The reverse search stops at the last character that is not white space, and base() points
    // just past it. A text of white space alone is erased whole.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsSpace);
    text.erase(last.base(), text.end());
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), IsSpace);
}

// Bytes after the first in a multi-byte UTF-8 character have the form 10xxxxxx.
bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `limit` bytes of the two texts joined, the message keeping as much as it had.
void CutTogether(std::string& message, std::string& stackTrace, std::size_t limit) {
    std::string joined = message + stackTrace;
    std::size_t cut = limit;
    // Steps back while the first dropped byte lies inside a character: if a two-byte character
    // fills bytes 479 and 480, a limit of 480 becomes 479 and the character goes whole. The joined
    // text must be longer than the limit, which the caller checks.
    while (cut > 0 && IsUtf8Continuation(joined[cut])) {
        --cut;
    }
    joined.resize(cut);
    // The stack trace gives way first. With a limit of 480 and plain ASCII, 100 + 500 bytes become
    // 100 + 380, and 500 + 100 become 480 + 0.
    const std::size_t messageLength = std::min(message.size(), joined.size());
    stackTrace = joined.substr(messageLength);
    message = joined.substr(0, messageLength);
}

}  // namespace

void ErrorReporting::Initialize() {
    const IRemoteConfig& config = PlatformServices::Instance().RemoteConfig();
    const struct {
        std::string_view key;
        bool defaultValue;
        LogKind kind;
        std::string_view eventName;
    } switches[] = {
        {LogInfoKey, LogInfoDefault, LogKind::Info, InfoEvent},
        {LogWarningKey, LogWarningDefault, LogKind::Warning, WarningEvent},
        {LogErrorKey, LogErrorDefault, LogKind::Error, ErrorEvent},
        {LogExceptionKey, LogExceptionDefault, LogKind::Exception, ExceptionEvent},
    };
    for (const auto& entry : switches) {
        if (config.GetBool(entry.key, entry.defaultValue)) {
            registerHandler(entry.kind, builtInHandler(entry.eventName));
        }
    }
    // Locked only after the loop, because registerHandler takes the same mutex and it is not
    // recursive.
    ReportingState& state = State();
    const std::lock_guard lock(state.mutex);
    // Without this test, a second Initialize would add another listener and each message would be
    // reported twice.
    if (!state.subscription) {
        state.subscription = Log::OnMessageReceived().AddListener(
            [](const std::string& message, const std::string& stackTrace, LogKind kind) {
                HandleLogMessage(message, stackTrace, kind);
            });
    }
}

void ErrorReporting::RegisterInfo(LogHandler handler) {
    registerHandler(LogKind::Info, std::move(handler));
}

void ErrorReporting::RegisterWarning(LogHandler handler) {
    registerHandler(LogKind::Warning, std::move(handler));
}

void ErrorReporting::RegisterError(LogHandler handler) {
    registerHandler(LogKind::Error, std::move(handler));
}

void ErrorReporting::RegisterException(LogHandler handler) {
    registerHandler(LogKind::Exception, std::move(handler));
}

void ErrorReporting::HandleLogMessage(std::string message, std::string stackTrace, LogKind kind) {
    try {
        TrimEnd(message);
        TrimEnd(stackTrace);
        // A kind without a handler gives no result, which compares unequal here, so nothing
        // follows.
        if (SendEvent(message, stackTrace, kind) == AnalyticsResult::SizeLimitReached) {
            // The result of this notice is ignored, so a second refusal cannot start a loop. It
            // goes to the exception handler whatever kind the refused message had.
            SendEvent("sendEvent: SizeLimitReached", "", LogKind::Exception);
        }
    } catch (...) {
        // Reporting must never disturb the game.
    }
}

std::optional<AnalyticsResult> ErrorReporting::SendEvent(const std::string& message,
                                                         const std::string& stackTrace,
                                                         LogKind kind) {
    // The handler is copied under the lock and called after it is released, so a handler may
    // itself register handlers or cause log messages without deadlock. The copy also stays valid
    // if the slot is replaced meanwhile.
    LogHandler handler;
    {
        ReportingState& state = State();
        const std::lock_guard lock(state.mutex);
        handler = HandlerOf(state, kind);
    }
    if (!handler) {
        return std::nullopt;
    }
    return handler(message, stackTrace);
}

AnalyticsResult ErrorReporting::SendEvent(std::string_view eventName,
                                          std::optional<std::string> message,
                                          std::optional<std::string> stackTrace) {
    if (message && stackTrace && message->size() + stackTrace->size() > MaxEventLength) {
        CutTogether(*message, *stackTrace, MaxEventLength);
    }
    AnalyticsParameters parameters;
    // Tested after the cut, so a stack trace that lost all its bytes is left out rather than sent
    // empty.
    if (!IsBlank(message)) {
        parameters.emplace("message", std::move(*message));
    }
    if (!IsBlank(stackTrace)) {
        parameters.emplace("stackTrace", std::move(*stackTrace));
    }
    return PlatformServices::Instance().Analytics().CustomEvent(eventName, parameters);
}

void ErrorReporting::Reset() {
    ReportingState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.subscription) {
        Log::OnMessageReceived().RemoveListener(state.subscription);
    }
    // Clearing the id lets a later Initialize subscribe again.
    state.subscription = {};
    state.handlers = {};
}

void ErrorReporting::registerHandler(LogKind kind, LogHandler handler) {
    ReportingState& state = State();
    const std::lock_guard lock(state.mutex);
    HandlerOf(state, kind) = std::move(handler);
}

ErrorReporting::LogHandler ErrorReporting::builtInHandler(std::string_view eventName) {
    // The lambda keeps only a view of the name, so the characters must outlive the handler; the
    // event name constants do.
    return [eventName](const std::string& message, const std::string& stackTrace) {
        return SendEvent(eventName, message, stackTrace);
    };
}

}  // namespace mm::game
