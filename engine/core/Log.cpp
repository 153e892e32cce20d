/*
 * Formats log messages, writes them to the console and an optional file, then hands them to
 * subscribers. The functions for each kind go through Write, which adds a stack trace for
 * problems, writes to the sinks and dispatches last. The shared state has one mutex for the sinks
 * and one for dispatch. The sink lock is released before subscribers run, so a subscriber may log
 * in turn: its message reaches the sinks but not the subscribers.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>
#include <typeinfo>

#include "engine/core/Demangle.h"

namespace mm {

namespace {

struct LogState {
    std::mutex sinkMutex;  // guards consoleEnabled and file
    bool consoleEnabled = true;
    std::ofstream file;
    std::mutex dispatchMutex;  // one message at a time reaches the subscribers
    Log::MessageEvent onMessageReceived;
};

// Never destroyed: objects torn down at exit may still log.
LogState& State() {
    static LogState* const s_state = new LogState();
    return *s_state;
}

// True while this thread runs subscribers. It is per thread so that a message from another thread
// waits for its turn instead of being dropped.
thread_local bool t_dispatching = false;

constexpr std::size_t MaxFrames = 64;

std::string_view KindLabel(LogKind kind) {
    switch (kind) {
        case LogKind::Info:
            return "info";
        case LogKind::Warning:
            return "warning";
        case LogKind::Assert:
            return "assert";
        case LogKind::Error:
            return "error";
        case LogKind::Exception:
            return "exception";
    }
    return "unknown";
}

// Problems get a stack trace and go to stderr; the rest go to stdout.
bool IsProblem(LogKind kind) {
    return kind != LogKind::Info && kind != LogKind::Warning;
}

// backtrace_symbols gives "module(mangled+0x1c) [0x4f2a]"; we keep "function (module file)"
// and leave frames without a symbol as they are.
std::string FormatFrame(std::string_view symbol) {
    const std::size_t open = symbol.find('(');
    const std::size_t plus = symbol.find('+', open);
    // Without '(' both searches give npos. A '+' right after '(' means that the frame has no name,
    // as in "app(+0x1c)".
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) {
        return std::string(symbol);
    }
    // "/usr/lib/libfoo.so(_Z3runv+0x1c)" becomes "run() (libfoo.so)".
    const std::string mangled(symbol.substr(open + 1, plus - open - 1));
    const std::string_view module = symbol.substr(0, open);
    const std::size_t slash = module.rfind('/');
    const std::string_view moduleFile =
        slash == std::string_view::npos ? module : module.substr(slash + 1);
    return Demangle(mangled.c_str()) + " (" + std::string(moduleFile) + ")";
}

// The caller is the return address taken in a public Log function. Finding it among the frames
// lets the trace start at the code that logged, past the logger's own frames.
std::string CaptureStackTrace(const void* caller) {
    std::array<void*, MaxFrames> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    int first = 1;  // without the caller's frame, at least drop this function's own
    for (int i = 0; i < count; ++i) {
        if (frames[i] == caller) {
            first = i;
            break;
        }
    }
    if (first >= count) {
        return {};
    }
    // The array and its strings are one malloc'ed block, so a single free releases them all.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(
        backtrace_symbols(frames.data() + first, count - first), &std::free);
    if (symbols == nullptr) {
        return {};
    }
    std::string trace;
    for (int i = 0; i < count - first; ++i) {
        if (i > 0) {
            trace += '\n';
        }
        trace += FormatFrame(symbols.get()[i]);
    }
    return trace;
}

// "2024-05-01T12:34:56.789Z"
std::string Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // gmtime_r fills this local value, while gmtime would share a static one between threads.
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &utc);
    std::array<char, 8> fraction{};
    std::snprintf(fraction.data(), fraction.size(), ".%03dZ", static_cast<int>(millis));
    return std::string(text.data(), length) + fraction.data();
}

// "[kind] message | context", then the stack trace indented, one frame per line.
std::string FormatEntry(LogKind kind, std::string_view message, std::string_view context,
                        std::string_view trace) {
    std::string entry = "[" + std::string(KindLabel(kind)) + "] " + std::string(message);
    if (!context.empty()) {
        entry += " | " + std::string(context);
    }
    entry += '\n';
    std::size_t start = 0;
    while (start < trace.size()) {
        // The last line has no '\n': min turns npos into the end of the trace, and start then
        // passes the end and stops the loop.
        const std::size_t end = std::min(trace.find('\n', start), trace.size());
        entry += "    " + std::string(trace.substr(start, end - start)) + '\n';
        start = end + 1;
    }
    return entry;
}

// Flushed at once so that the last lines before a crash are kept.
void WriteToSinks(LogKind kind, std::string_view message, std::string_view context,
                  std::string_view trace) {
    // Built before locking, so other threads do not wait for the formatting.
    const std::string entry = FormatEntry(kind, message, context, trace);
    LogState& state = State();
    const std::lock_guard lock(state.sinkMutex);
    if (state.consoleEnabled) {
        std::ostream& console = IsProblem(kind) ? std::cerr : std::cout;
        console << entry << std::flush;
    }
    if (state.file.is_open()) {
        state.file << Timestamp() << ' ' << entry << std::flush;
    }
}

// typeid on the reference gives the dynamic type, so a std::runtime_error is named as such and not
// as std::exception.
std::string Describe(const std::exception& e) {
    return Demangle(typeid(e).name()) + ": " + e.what();
}

// Resets the flag on every way out of Dispatch; left set, it would cut this thread off from the
// subscribers for good.
class DispatchScope {
public:
    DispatchScope() { t_dispatching = true; }
    ~DispatchScope() { t_dispatching = false; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

void Dispatch(const std::string& message, const std::string& trace, LogKind kind) {
    // Must come before the lock: a subscriber that logs already holds dispatchMutex on this
    // thread, and std::mutex is not recursive.
    if (t_dispatching) {
        return;
    }
    LogState& state = State();
    const std::lock_guard lock(state.dispatchMutex);
    const DispatchScope scope;
    try {
        state.onMessageReceived.Invoke(message, trace, kind);
    } catch (const std::exception& e) {
        // Written straight to the sinks, as subscribers are still being dispatched to. The
        // exception ends the round, so later subscribers miss this message.
        WriteToSinks(LogKind::Exception, "Log: a subscriber threw " + Describe(e), {}, {});
    } catch (...) {
        WriteToSinks(LogKind::Exception, "Log: a subscriber threw an unknown exception", {}, {});
    }
}

}  // namespace

void Log::Write(LogKind kind, std::string_view message, std::string_view context,
                const void* caller) {
    const std::string text(message);
    const std::string trace = IsProblem(kind) ? CaptureStackTrace(caller) : std::string();
    // Sinks come first, so the message is on record even if a subscriber crashes.
    WriteToSinks(kind, text, context, trace);
    Dispatch(text, trace, kind);
}

void Log::Info(std::string_view message, std::string_view context) {
    // The address must be taken here: inside Write it would point back into this function instead
    // of the code that logged.
    Write(LogKind::Info, message, context, __builtin_return_address(0));
}

void Log::Warning(std::string_view message, std::string_view context) {
    Write(LogKind::Warning, message, context, __builtin_return_address(0));
}

void Log::Assert(std::string_view message, std::string_view context) {
    Write(LogKind::Assert, message, context, __builtin_return_address(0));
}

void Log::Error(std::string_view message, std::string_view context) {
    Write(LogKind::Error, message, context, __builtin_return_address(0));
}

void Log::Exception(std::string_view message, std::string_view context) {
    Write(LogKind::Exception, message, context, __builtin_return_address(0));
}

void Log::Exception(const std::exception& e, std::string_view context) {
    Write(LogKind::Exception, Describe(e), context, __builtin_return_address(0));
}

Log::MessageEvent& Log::OnMessageReceived() {
    return State().onMessageReceived;
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    const std::lock_guard lock(state.sinkMutex);
    state.consoleEnabled = enabled;
}

bool Log::OpenFile(const std::filesystem::path& file) {
    // Kept instead of thrown, since a folder error explains a failed open better than errno does.
    std::error_code folderError;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), folderError);
    }
    std::ofstream stream(file, std::ios::out | std::ios::app);
    if (!stream) {
        const std::string reason =
            folderError ? folderError.message() : std::generic_category().message(errno);
        // Logged before sinkMutex is taken, because Warning locks it too. A file opened earlier
        // stays in use.
        Warning("Log::OpenFile: cannot open \"" + file.string() + "\": " + reason);
        return false;
    }
    LogState& state = State();
    const std::lock_guard lock(state.sinkMutex);
    // The move closes the file that was open before.
    state.file = std::move(stream);
    return true;
}

void Log::CloseFile() {
    LogState& state = State();
    const std::lock_guard lock(state.sinkMutex);
    state.file.close();
}

}  // namespace mm
